// SIGTERM asks the window to close; a loop that does not come back is ended by the signal
// all the same, after the grace period or at a second signal.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "platform/sdl/TerminationWatch.h"

namespace zuka {
namespace {

TEST(TerminationWatchTest, TheSignalAsksTheWindowToClose) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  {
    TerminationWatch watch(60'000);
    ASSERT_TRUE(watch.isWatching());
    std::raise(SIGTERM);
    SDL_Event e{};
    bool quit = false;
    while (!quit && SDL_WaitEventTimeout(&e, 10'000)) quit = e.type == SDL_QUIT;
    EXPECT_TRUE(quit);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL) << "the handler before it is back";
}

// The loop here never looks at its events, as one stuck in a decoder would not.
TEST(TerminationWatchDeathTest, ALoopThatDoesNotEndIsEndedByTheSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TerminationWatch watch(50);
        std::raise(SIGTERM);
        for (;;) ::pause();
      },
      ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(
      {
        TerminationWatch watch(3'600'000);
        std::raise(SIGINT);
        std::raise(SIGINT);
        for (;;) ::pause();
      },
      ::testing::KilledBySignal(SIGINT), "")
      << "a second signal does not wait for the grace period";
}

}  // namespace
}  // namespace zuka
