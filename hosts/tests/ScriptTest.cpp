/*
 * Checks how parseScript turns script text into a list of timed commands, or refuses it with a
 * message that names the line at fault. The accepted scripts are compared by index with the
 * commands they should give: kind, time, point, finger, key or argument. The refused ones are a
 * table of texts, each with the beginning of its message. The tests share no state, and each one
 * asserts the parse result and the list size before it indexes into the list.
 */
#include <gtest/gtest.h>

#include "hosts/Script.h"

namespace zuka {
namespace {

using K = ScriptCommand::Kind;

TEST(ScriptTest, ReadsAbsoluteAndRelativeTimesAndEveryCommand) {
  // Adjacent literals join into one text. It mixes in a comment line, a trailing comment, a blank
  // line, a carriage return before one newline and a last line without a newline; none of these
  // may add or lose a command.
  const char* text =
      "# a comment line\n"
      "0.5 tap 320 568   # the centre\n"
      "+0.25 down 1 2\n"
      "+0 move 3.5 -4\n"
      "1.0 up 5 6\n"
      "\n"
      "1 cancel\n"
      "1.5 key back\n"
      "2 background\n"
      "+1 foreground\r\n"
      "3 host volumeOn\n"
      "3 dump\n"
      "3 shot out/board.png\n"
      "4 quit";
  std::string error;
  const auto s = parseScript(text, error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->size(), 12u);
  EXPECT_EQ((*s)[0].kind, K::Tap);
  EXPECT_EQ((*s)[0].point, (Vec2{320, 568}));
  // Lines are counted from 1 in the text itself, so the comment line above the tap counts too.
  EXPECT_EQ((*s)[0].line, 2);
  // A relative time adds to the time of the command before it: 0.5 + 0.25 = 0.75, and +0 then
  // leaves it at 0.75.
  EXPECT_DOUBLE_EQ((*s)[1].time, 0.75);
  EXPECT_DOUBLE_EQ((*s)[2].time, 0.75);
  EXPECT_EQ((*s)[2].point, (Vec2{3.5f, -4}));
  EXPECT_EQ((*s)[6].kind, K::Background);
  // 2 + 1 = 3, read from the line that ends in a carriage return.
  EXPECT_DOUBLE_EQ((*s)[7].time, 3.0);
  EXPECT_EQ((*s)[8].argument, "volumeOn");
  EXPECT_EQ((*s)[10].argument, "out/board.png");
  EXPECT_EQ((*s)[11].kind, K::Quit);
}

// Touches may name their finger, 0 to 9; without one they are finger 0.
TEST(ScriptTest, TouchesNameTheirFinger) {
  std::string error;
  // The count of numbers decides whether the first is a finger: "down 2 10 20" has three, so 2 is
  // the finger, while "up 20 30" has two, which are the point.
  const auto s = parseScript("1 down 2 10 20\n1 move 2 11 21\n1 up 20 30\n1 cancel 9\n1 cancel\n", error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->size(), 5u);
  EXPECT_EQ((*s)[0].finger, 2);
  EXPECT_EQ((*s)[0].point, (Vec2{10, 20}));
  EXPECT_EQ((*s)[1].finger, 2);
  EXPECT_EQ((*s)[1].point, (Vec2{11, 21}));
  EXPECT_EQ((*s)[2].finger, 0);
  EXPECT_EQ((*s)[2].point, (Vec2{20, 30}));
  EXPECT_EQ((*s)[3].finger, 9);
  EXPECT_EQ((*s)[4].finger, 0);
}

TEST(ScriptTest, ReadsEveryKey) {
  const char* text =
      "1 key back\n1 key left\n1 key right\n1 key up\n1 key down\n1 key tab\n1 key shift+tab\n1 key enter\n"
      "2 keydown enter\n3 keyup enter\n";
  std::string error;
  const auto s = parseScript(text, error);
  ASSERT_TRUE(s) << error;
  // The last three entries are Enter, from "key", "keydown" and "keyup" in turn; the kinds checked
  // below tell them apart.
  const ScriptKey keys[] = {ScriptKey::Back, ScriptKey::Left,     ScriptKey::Right, ScriptKey::Up,    ScriptKey::Down,
                            ScriptKey::Tab,  ScriptKey::ShiftTab, ScriptKey::Enter, ScriptKey::Enter, ScriptKey::Enter};
  ASSERT_EQ(s->size(), std::size(keys));
  for (std::size_t i = 0; i < s->size(); ++i) EXPECT_EQ((*s)[i].key, keys[i]) << i;
  EXPECT_EQ((*s)[8].kind, K::KeyDown);
  EXPECT_EQ((*s)[9].kind, K::KeyUp);
}

TEST(ScriptTest, NamesTheFirstBadLine) {
  // The text is a std::string, so that a case can hold a zero byte when built with an explicit
  // length.
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"1 tap 1 2\nsoon tap 1 2", "line 2: "},
      {"1 jump", "line 1: unknown command \"jump\""},
      {"1 tap 1", "line 1: \"tap\" takes 2 argument(s)"},
      {"1 tap x 2", "line 1: the point is not two numbers"},
      {"2 dump\n1 dump", "line 2: the time goes back"},
      {"-1 dump", "line 1: "},
      {"1 key home", "line 1: key takes back, left"},
      {"1 keydown left", "line 1: \"keydown\" takes enter"},
      {"1 host reboot", "line 1: host takes"},
      {"1", "line 1: a time with no command"},
      {"1 dump now", "line 1: \"dump\" takes 0"},
      {"nan dump", "line 1: "},
      {"1 down 10 1 2", "line 1: \"10\" is not a finger number"},
      {"1 up x 1 2", "line 1: \"x\" is not a finger number"},
      {"1 cancel 1 2", "line 1: \"cancel\" takes 0 argument(s), after a finger number"},
      {"1 tap 1 2 3", "line 1: \"tap\" takes 2 argument(s)"},
      {"1e308 quit", "line 1: the time is past a week"},
      {"1 dump\n+604800 quit", "line 2: the time is past a week"},
      {"1 shot board.jpg", "line 1: shot needs a FILE.png"},
      {"1 shot .png", "line 1: shot needs a FILE.png"},
      {"1 shot board.png.txt", "line 1: shot needs a FILE.png"},
      {std::string("1 shot a\0b.png", 15), "line 1: shot needs a FILE.png"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseScript(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
  }
}

}  // namespace
}  // namespace zuka
