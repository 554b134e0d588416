/*
 * Turns floating-point numbers into short text that reads back exactly, and parses such text, by
 * one of two routes. The public functions use std::to_chars and std::from_chars where the library
 * offers them for floating point, and otherwise forward to the printf and strtod versions in
 * portable, which are compiled either way. On both routes parsing succeeds only if the whole text
 * is consumed.
 */
#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace zuka {

namespace portable {

namespace {
// from_chars takes no leading blanks, no "+" and no hexadecimal; strtod takes them, so
// they are refused before it sees them. Both read "inf" and "nan".
bool plainNumber(std::string_view text) {
  if (text.empty() || text.size() > 400) return false;
  // A lone "-" leaves digit at 0 and is refused below, while "-.5" is judged from its point and
  // passes because a digit follows.
  const std::size_t digit = text.size() > 1 && text[0] == '-' ? 1 : 0;
  const char c = text[digit];
  const char next = digit + 1 < text.size() ? text[digit + 1] : '\0';
  const bool word = c == 'i' || c == 'I' || c == 'n' || c == 'N';
  if (!(c >= '0' && c <= '9') && !(c == '.' && next >= '0' && next <= '9') && !word) return false;
  return text.find_first_of("xXpP") == std::string_view::npos;
}

template <class F>
std::string shortest(F v, F (*read)(const char*, char**)) {
  char sci[64];
  // The fewest significant digits that read back to the same value...
  int digits = 1;
  for (;; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(v));
    // Seventeen significant digits identify any double, so the search can end there; that limit
    // also stops it for NaN, which never equals itself.
    if (digits == 17 || read(sci, nullptr) == v) break;
  }
  // ... written plain or with an exponent, whichever is shorter (plain on a tie).
  const char* e = std::strchr(sci, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  char plain[400];
  // For 1500, two digits suffice: sci is "1.5e+03", the exponent is 3, and max(0, 2 - 1 - 3) = 0
  // decimals give "1500", the shorter form.
  std::snprintf(plain, sizeof plain, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(v));
  return std::strlen(plain) <= std::strlen(sci) ? plain : sci;
}

template <class F>
std::optional<F> parse(std::string_view text, F (*read)(const char*, char**)) {
  if (!plainNumber(text)) return std::nullopt;
  // The C readers need a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const F v = read(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return v;
}
}  // namespace

std::string shortestText(double v) { return shortest<double>(v, &std::strtod); }
std::string shortestText(float v) { return shortest<float>(v, &std::strtof); }
std::optional<double> parseDouble(std::string_view text) { return parse<double>(text, &std::strtod); }
std::optional<float> parseFloat(std::string_view text) { return parse<float>(text, &std::strtof); }

}  // namespace portable

#if defined(__cpp_lib_to_chars)

namespace {
template <class F>
std::string shortest(F v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating zero, so the length comes from r.ptr.
  return std::string(buf, r.ptr);
}

template <class F>
std::optional<F> parse(std::string_view text) {
  F v = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, v);
  // For "12ab" the pointer stops short of the end, and a value out of range sets the error code;
  // both give nothing.
  if (r.ec != std::errc{} || r.ptr != end) return std::nullopt;
  return v;
}
}  // namespace

std::string shortestText(double v) { return shortest(v); }
std::string shortestText(float v) { return shortest(v); }
std::optional<double> parseDouble(std::string_view text) { return parse<double>(text); }
std::optional<float> parseFloat(std::string_view text) { return parse<float>(text); }

#else

std::string shortestText(double v) { return portable::shortestText(v); }
std::string shortestText(float v) { return portable::shortestText(v); }
std::optional<double> parseDouble(std::string_view text) { return portable::parseDouble(text); }
std::optional<float> parseFloat(std::string_view text) { return portable::parseFloat(text); }

#endif

}  // namespace zuka
