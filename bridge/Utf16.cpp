/*
 * Each pass of the loop consumes at least one byte, so any input ends. A lead byte tells how many
 * bytes to expect and the smallest value they may carry; the value is judged only after its
 * continuation bytes are gathered.
 */
#include "bridge/Utf16.h"

namespace zuka {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

struct Lead {
  std::size_t length;  // 0: the byte opens no sequence
  char32_t bits;
  char32_t least;  // smaller values in this length are overlong
};

Lead leadOf(unsigned char b) {
  if ((b & 0xE0) == 0xC0) return {2, b & 0x1Fu, 0x80};
  if ((b & 0xF0) == 0xE0) return {3, b & 0x0Fu, 0x800};
  if ((b & 0xF8) == 0xF0) return {4, b & 0x07u, 0x10000};
  return {0, 0, 0};
}
}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: one to three bytes give one unit, four give two.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    const Lead seq = leadOf(lead);
    if (seq.length == 0) {
      out.push_back(kReplacement);  // a continuation byte without a lead, or 0xF8 and up
      ++i;
      continue;
    }
    char32_t cp = seq.bits;
    std::size_t taken = 1;
    // Stops at the first byte that does not continue the sequence and leaves it for the next pass:
    // E2 82 41 gives one U+FFFD, then "A".
    while (taken < seq.length && i + taken < utf8.size() &&
           isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3Fu);
      ++taken;
    }
    i += taken;
    // C0 AF, for example, decodes to 0x2F, below the 0x80 that two bytes must reach.
    if (taken < seq.length || cp < seq.least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200, give
      // DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

}  // namespace zuka
