// A pixel format SDL made on one thread, read on another that only SDL's own atomics
// ordered after it: the pattern the thread sanitizer's run must see as a race without
// its suppression and must let pass with it (reliability/run-tsan runs it both ways).
#include <gtest/gtest.h>

#include <thread>

#include "platform/sdl/SharedPixelFormat.h"

namespace zuka {
namespace {

TEST(SharedPixelFormatTest, AFormatSdlMadeOnAnotherThreadReadsAsItIs) {
  // A format nothing else in the tests uses, so that SDL makes it here, on `maker`.
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_BGR555;
  SDL_atomic_t made{0}, read{0};
  std::thread maker([&] {
    SDL_Surface* first = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 16, kFormat);
    SDL_AtomicSet(&made, 1);
    while (SDL_AtomicGet(&read) == 0) std::this_thread::yield();
    SDL_FreeSurface(first);
  });
  Uint32 seen = 0;
  std::thread reader([&] {
    while (SDL_AtomicGet(&made) == 0) std::this_thread::yield();
    SDL_Surface* second = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 16, kFormat);
    seen = second ? pixelFormatOf(second) : 0;
    SDL_FreeSurface(second);
    SDL_AtomicSet(&read, 1);
  });
  reader.join();
  maker.join();
  EXPECT_EQ(seen, kFormat);
}

}  // namespace
}  // namespace zuka
