// The desktop's scale read from X resources, and the largest portrait window that fits
// the room a desktop leaves, its window manager's frame included.
#include <gtest/gtest.h>

#include "platform/sdl/WindowManager.h"

namespace zuka {
namespace {

TEST(WindowManagerTest, TheDesktopsScaleIsItsXftDpiOver96) {
  const struct {
    const char* resources;
    float scale;
  } cases[] = {
      {nullptr, 1.0f},
      {"", 1.0f},
      {"Xft.dpi:\t192\n", 2.0f},
      {"Xft.antialias:\t1\nXft.dpi: 120\nXft.hinting:\t1\n", 1.25f},
      {"Xft.dpi:\t144", 1.5f},
      // What no desktop means: a number missing, a scale below 1 or past any screen's.
      {"Xft.dpi:\tlarge\n", 1.0f},
      {"Xft.dpi:\n", 1.0f},
      {"Xft.dpi:\t72\n", 1.0f},
      {"Xft.dpi:\t9600\n", 4.0f},
      {"Xft.dpix:\t192\nXcursor.dpi: 192\n", 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(desktopScaleOf(c.resources), c.scale) << (c.resources ? c.resources : "null");
}

TEST(WindowManagerTest, TheLargestPortraitWindowFitsWithItsFrame) {
  const WindowBorders openbox{20, 1, 5, 1};
  const struct {
    SDL_Point most, room;
    WindowBorders frame;
    SDL_Point size;
  } cases[] = {
      // A 405 x 720 window and its title bar would pass a 720-pixel screen's bottom.
      {{405, 720}, {1280, 720}, openbox, {387, 688}},
      {{405, 720}, {1280, 720}, {}, {405, 720}},
      {{405, 720}, {1366, 768}, openbox, {405, 720}},
      {{405, 720}, {1920, 1080}, openbox, {405, 720}},
      // Twice the scale on a 4K screen with a panel.
      {{810, 1440}, {3840, 2112}, openbox, {810, 1440}},
      // A room narrower than 9:16 bounds the width.
      {{405, 720}, {200, 900}, openbox, {198, 352}},
      // Whole steps of 9 x 16 keep the proportions exact; one step at the least.
      {{400, 700}, {1920, 1080}, {}, {387, 688}},
      {{405, 720}, {5, 5}, openbox, {9, 16}},
  };
  for (const auto& c : cases) {
    const SDL_Point size = largestPortraitWindow(c.most, c.room, c.frame);
    EXPECT_EQ(size.x, c.size.x) << c.room.x << "x" << c.room.y;
    EXPECT_EQ(size.y, c.size.y) << c.room.x << "x" << c.room.y;
  }
}

}  // namespace
}  // namespace zuka
