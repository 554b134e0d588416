// UTF-8 to UTF-16, as texts cross to the host.
#include <gtest/gtest.h>

#include "bridge/Utf16.h"

namespace zuka {
namespace {

TEST(Utf16Test, Conversions) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"GameScene", u"GameScene"},
      {"\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", u"\u017C\u00F3\u0142\u0107"},  // żółć
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},                              // U+1F600
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},                              // U+10FFFF
      {"\xEF\xBF\xBF", u"\xFFFF"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      // Malformed input: one replacement per bad sequence, good neighbours kept.
      {"\x80x", u"\xFFFDx"},
      {"\xC5x", u"\xFFFDx"},
      {"x\xF0\x9F\x98", u"x\xFFFD"},
      {"\xC0\x80", u"\xFFFD"},          // an overlong NUL, as modified UTF-8 writes it
      {"\xED\xA0\xBD", u"\xFFFD"},      // a surrogate written as a character
      {"\xF4\x90\x80\x80", u"\xFFFD"},  // above U+10FFFF
      {"\xFF", u"\xFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << ::testing::PrintToString(c.utf8);
}

}  // namespace
}  // namespace zuka
