// A whole board played through the zuka executable: a first run's dump gives the
// cards' places, a second run with the same seed taps every pair, and its trace holds
// the board's events in order, at the times the game's timelines give.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>

#include "hosts/tests/RunZuka.h"

namespace {

using zuka::e2e::linesWith;
using zuka::e2e::runZuka;
using zuka::e2e::TempDir;
using zuka::e2e::timeOf;

TEST(BoardRunTest, EveryPairTappedPlaysTheBoardThroughToTheNextOne) {
  const TempDir dir("board");
  const std::string common = "--headless --seed 5 --start game --pairs 4 --theme 2";
  const auto look = runZuka(common + " --script " + dir.file("look.txt", "0.1 dump\n"), dir);
  ASSERT_EQ(look.status, 0) << look.err;
  const std::string& first = look.out;

  // The cards of the dump, by card number.
  std::map<int, std::vector<std::pair<float, float>>> places;
  const std::regex card("\"cardNumber\":(\\d+),\"showed\":0,\"x\":([-0-9.e]+),\"y\":([-0-9.e]+)");
  for (std::sregex_iterator it(first.begin(), first.end(), card), end; it != end; ++it)
    places[std::stoi((*it)[1])].push_back({std::stof((*it)[2]), std::stof((*it)[3])});
  ASSERT_EQ(places.size(), 4u);

  // Pairs 2 s apart, so that every match has its own end check.
  std::ostringstream script;
  double t = 0.5;
  for (const auto& [number, at] : places) {
    ASSERT_EQ(at.size(), 2u);
    script << t << " tap " << at[0].first << " " << at[0].second << "\n";
    script << t + 0.25 << " tap " << at[1].first << " " << at[1].second << "\n";
    t += 2;
  }
  script << t + 8 << " dump\n";
  const auto play = runZuka(common + " --script " + dir.file("play.txt", script.str()), dir);
  ASSERT_EQ(play.status, 0) << play.err;
  const std::string& trace = play.out;

  // The events of the board, in order. The next board is set up (and says so) as it is
  // made, just before it is handed to the director.
  const std::vector<std::string> wanted = {"\"event\":\"StartPlaying\"",
                                           "\"file\":\"click_fingers.mp3\"",
                                           "\"file\":\"food",
                                           "\"ev\":\"effect\",\"file\":\"good",
                                           "\"file\":\"starAppears.mp3\"",
                                           "\"file\":\"starLaugh.mp3\"",
                                           "\"event\":\"SuccessLevel\"",
                                           "\"event\":\"StartPlaying\"",
                                           "\"ev\":\"replace\",\"to\":\"GameScene\",\"fade\":0.8"};
  std::size_t next = 0;
  std::map<std::string, double> at;
  for (const std::string& l : linesWith(trace, {}))
    if (next < wanted.size() && l.find(wanted[next]) != std::string::npos) at[wanted[next++]] = timeOf(l);
  ASSERT_EQ(next, wanted.size()) << "missing: " << wanted[std::min(next, wanted.size() - 1)] << "\n" << trace;

  // The last pair's second touch was at t - 1.75; it is announced 0.3 s later, and the
  // rewards follow at 2.2, 4.9 and 6.4 s after that.
  const double announced = t - 2 + 0.25 + 0.3;
  const double frame = 1.0 / 60;
  EXPECT_NEAR(at["\"file\":\"starAppears.mp3\""], announced + 2.2, frame + 1e-3);
  EXPECT_NEAR(at["\"file\":\"starLaugh.mp3\""], announced + 4.9, 2 * frame + 1e-3);
  EXPECT_NEAR(at["\"event\":\"SuccessLevel\""], announced + 6.4, 2 * frame + 1e-3);
  EXPECT_EQ(at["\"ev\":\"replace\",\"to\":\"GameScene\",\"fade\":0.8"], at["\"event\":\"SuccessLevel\""]);
  // Each pair's recording and its name on the label, in English.
  for (const auto& [number, unused] : places)
    EXPECT_NE(trace.find("\"file\":\"food" + std::to_string(number) + ".mp3\""), std::string::npos) << number;
}

}  // namespace
