// The menu and the settings screen played from launch through the zuka executable,
// as a player would: the intro, the rate-us popup on a second run, a held press
// opening the store page, a choice of pairs and theme, a board; then the settings:
// a slider, the language and the parental gate of the store link.
#include <gtest/gtest.h>

#include "hosts/tests/RunZuka.h"

namespace {

using zuka::e2e::linesWith;
using zuka::e2e::runZuka;
using zuka::e2e::TempDir;
using zuka::e2e::timeOf;

constexpr double kFrame = 1.0 / 60;

TEST(ScreensRunTest, SecondRunShowsTheIntroThePopupAndLeadsToTheChosenBoard) {
  const TempDir dir("menu");
  const std::string store = dir.file("settings.xml");
  const auto first = runZuka("--headless --until 13 --store " + store, dir);
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(linesWith(first.out, {"\"key\":\"isRateLaunchFirstTime\",\"value\":true"}).size(), 1u);

  // Points on a 640 x 1136 screen: the rate button, the close button, the 6-pair
  // button, the food theme and the play button.
  const std::string script =
      "13 down 320 465\n+1 up 320 465\n"
      "15 tap 589.5 714\n"
      "16 tap 121.6 526\n"
      "17 tap 339.2 537\n"
      "18 tap 544 511.2\n"
      "20 dump\n";
  const auto second = runZuka("--headless --store " + store + " --script " + dir.file("s.txt", script), dir);
  ASSERT_EQ(second.status, 0) << second.err;
  const std::string& t = second.out;

  const auto flicks = linesWith(t, {"\"file\":\"card_flick.mp3\""});
  ASSERT_EQ(flicks.size(), 4u);
  const double menu = timeOf(linesWith(t, {"\"ev\":\"scene\",\"name\":\"MainScene\""}).at(0));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(timeOf(flicks[i]), menu + 0.15 + 0.3 * i, kFrame + 1e-3) << i;
  const auto page = linesWith(t, {"\"ev\":\"url\""});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_NEAR(timeOf(page[0]), 13.9, kFrame + 1e-3);
  EXPECT_NE(page[0].find("play.google.com/store/apps/details"), std::string::npos);
  const auto board = linesWith(t, {"\"ev\":\"state\",\"scene\":\"GameScene\""});
  ASSERT_EQ(board.size(), 1u);
  EXPECT_NE(board[0].find("\"currentPairsNumber\":6,\"currentThemeNumber\":2"), std::string::npos);
  std::size_t cards = 0;
  for (std::size_t at = 0; (at = board[0].find("\"imageName\":\"food", at)) != std::string::npos; ++at) ++cards;
  EXPECT_EQ(cards, 12u);
  EXPECT_EQ(linesWith(t, {"\"event\":\"StartPlaying\"", "card numbers : 6 and theme : food"}).size(), 1u);
}

TEST(ScreensRunTest, SettingsStoreTheSliderAndLanguageAndGateTheStoreLink) {
  const TempDir dir("settings");
  const std::string script =
      "13 tap 585 1081\n"  // the settings button
      "15 down 580 822\n+0.1 move 500 822\n+0.1 move 392.5 822\n+0.1 up 392.5 822\n"
      "17 tap 360 707\n"                 // Polish
      "19 down 320 60\n+1 up 320 60\n";  // the store link, held
  const auto r = runZuka("--headless --script " + dir.file("s.txt", script), dir);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string& t = r.out;
  EXPECT_NEAR(timeOf(linesWith(t, {"\"file\":\"tovimek_czolowka.mp3\""}).at(0)), 0.65, kFrame + 1e-3);
  EXPECT_NEAR(timeOf(linesWith(t, {"\"ev\":\"scene\",\"name\":\"MainScene\""}).at(0)), 5.31, kFrame + 1e-3);
  EXPECT_NEAR(timeOf(linesWith(t, {"\"ev\":\"scene\",\"name\":\"SettingScene\""}).at(0)), 13.8, kFrame + 1e-3);
  const auto sound = linesWith(t, {"\"key\":\"isSoundOn\",\"value\":0.3"});
  ASSERT_EQ(sound.size(), 1u);
  EXPECT_EQ(linesWith(t, {"\"ev\":\"volume\"", "\"effects\":0.3"}).size(), 1u);
  EXPECT_EQ(linesWith(t, {"\"key\":\"language\",\"value\":\"polish\""}).size(), 1u);
  const auto events = linesWith(t, {"\"event\":\"OtherGames\""});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_NE(events[0].find("Our other games tapped"), std::string::npos);
  EXPECT_NE(events[1].find("parental gateway passed"), std::string::npos);
  const auto page = linesWith(t, {"\"ev\":\"url\""});
  ASSERT_EQ(page.size(), 1u);
  EXPECT_NE(page[0].find("store/apps/dev"), std::string::npos);
  EXPECT_NEAR(timeOf(page[0]), 19.9, kFrame + 1e-3);
}

}  // namespace
