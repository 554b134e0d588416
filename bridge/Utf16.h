#pragma once
// The game's texts are UTF-8; Java strings are UTF-16. The JVM's own "modified UTF-8"
// differs from UTF-8 for characters outside the Basic Multilingual Plane (and for NUL),
// so texts cross to Java as UTF-16 made here.

#include <string>
#include <string_view>

namespace zuka {

// `utf8` as UTF-16, characters outside the Basic Multilingual Plane as surrogate pairs.
// Every malformed sequence (a stray or missing continuation byte, an overlong form, an
// encoded surrogate, a value above U+10FFFF) becomes one U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);

}  // namespace zuka
