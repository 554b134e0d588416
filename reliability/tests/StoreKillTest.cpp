// The settings file under a writer killed at random moments: every kill leaves the old
// or the new values, and the game starts from what is left without losing them.
// Every other round writes on the store's writer thread, as a window does. ZUKA_STORE_KILLS
// sets the number of kills.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/Application.h"
#include "platform/sdl/FileSettingsStore.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

// Level i: the music level and the language always change together in one flush.
float musicFor(int i) { return static_cast<float>(i % 9) / 10.0f; }
const char* languageFor(int i) { return i % 2 ? "polish" : "english"; }

TEST(StoreKillTest, EveryKillLeavesOldOrNewValuesAndTheGameStartsFromThem) {
  const char* count = std::getenv("ZUKA_STORE_KILLS");
  const int kills = count && *count ? std::atoi(count) : 300;
  char pattern[] = "/tmp/zuka-kill-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  const std::string path = folder + "/settings.xml";
  std::mt19937 random(9);
  int survived = 0;
  for (int round = 0; round < kills; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The child tells after a random number of flushes and goes on; the kill lands
    // somewhere in one of the flushes after that.
    const int signalAfter = std::uniform_int_distribution<int>(1, 12)(random);
    const int start = round * 1000;
    const bool threaded = round % 2 == 1;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      testing::RecordingDiagnostics quiet;
      FileSettingsStore store(path, quiet);
      if (threaded && !store.writeOnThread()) ::_exit(1);
      store.setBool("isGameLaunchFirstTime", true);
      store.setFloat("isSoundOn", 0.5f);
      store.setBool("speech", true);
      for (int i = start + 1;; ++i) {
        store.setFloat("isMusicOn", musicFor(i));
        store.setString("language", languageFor(i));
        store.flush();
        if (i != start + signalAfter) continue;
        store.waitForWrites();  // the file holds this level or a later one from here on
        if (::write(ready[1], "x", 1) != 1) ::_exit(1);
      }
    }
    ::close(ready[1]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);

    testing::RecordingDiagnostics after;
    FileSettingsStore store(path, after);
    ASSERT_TRUE(after.warnings().empty()) << "round " << round << ": " << after.warnings().front();
    const float music = store.getFloat("isMusicOn");
    const std::string language = store.getString("language");
    bool consistent = false;
    for (int i = start + signalAfter; i < start + 1000 && !consistent; ++i)
      consistent = musicFor(i) == music && language == languageFor(i);
    ASSERT_TRUE(consistent) << "round " << round << (threaded ? " (threaded)" : "") << ": music " << music << " with "
                            << language;

    // The game starts from the file as it is: no first-launch reset, the level applied.
    testing::Harness h;
    Application app(h.director, {h.audio, store, h.web, h.clock, h.random, h.host, h.assets, h.diagnostics},
                    AppConfig{});
    app.applicationDidFinishLaunching();
    ASSERT_EQ(app.values().isMusicOn.load(), music) << "round " << round;
    ASSERT_EQ(h.audio.musicVolume(), music);
    ASSERT_EQ(store.getString("language"), language);
    ASSERT_EQ(store.getFloat("isSoundOn"), 0.5f);
    ++survived;
  }
  std::printf("%d kills survived\n", survived);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zuka
