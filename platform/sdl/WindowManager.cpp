/*
 * Answers questions about the desktop around an SDL window, mostly by reading X11 properties
 * through the display that SDL already opened. Calls that need the server go through x11Window(),
 * and a null display, or a build without X11, gives a neutral answer: a manager is present, the
 * scale is 1, the borders are 0. The frame query first checks for a manager, then asks it and
 * polls for its reply. Parsing the resource text and sizing the window are plain computations that
 * need no display.
 */
#include "platform/sdl/WindowManager.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace zuka {

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
namespace {

// The X display and window of `window`; a null display on another video driver.
struct X11Window {
  Display* display = nullptr;
  Window window = None;
};
X11Window x11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know which layout of the struct the caller was built with, so it
  // must be set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// Up to `most` 32-bit values of `owner`'s property of type `type`.
std::vector<long> longs(Display* display, Window owner, Atom property, Atom type, long most) {
  std::vector<long> values;
  // A name looked up with only-if-exists comes back as None when the server has never seen it, so
  // no window can carry that property.
  if (property == None) return values;
  Atom got = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, owner, property, 0, most, False, type, &got, &format, &count, &left, &data) ==
          Success &&
      got == type && format == 32 && data) {
    // Xlib hands 32-bit values over as longs.
    const long* v = reinterpret_cast<const long*>(data);
    values.assign(v, v + count);
  }
  // Outside the test above, because Xlib may also allocate a buffer when the property is empty or
  // of another type.
  if (data) XFree(data);
  return values;
}
std::vector<long> longs(Display* display, Window owner, const char* name, Atom type, long most) {
  return longs(display, owner, XInternAtom(display, name, True), type, most);
}

// The window that `owner`'s _NET_SUPPORTING_WM_CHECK names, or None.
Window checkWindow(Display* display, Window owner, Atom check) {
  const std::vector<long> named = longs(display, owner, check, XA_WINDOW, 1);
  return named.size() == 1 ? static_cast<Window>(named[0]) : None;
}

}  // namespace
#endif

bool hasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
  Display* display = x11Window(window).display;
  if (!display) return true;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  // A manager names a window of its own, which names itself again: a stale property
  // left by a manager that has gone fails the second step.
  const Window named = checkWindow(display, DefaultRootWindow(display), check);
  return named != None && checkWindow(display, named, check) == named;
#else
  (void)window;
  return true;
#endif
}

float desktopScale(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
  Display* display = x11Window(window).display;
  // The string belongs to Xlib, which read it when the display was opened: it is not freed here,
  // and a later change of the desktop's scale does not show.
  return display ? desktopScaleOf(XResourceManagerString(display)) : 1.0f;
#else
  (void)window;
  return 1.0f;
#endif
}

WindowBorders framePlannedFor(SDL_Window* window, int waitMs) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
  const X11Window x = x11Window(window);
  if (!x.display || !hasWindowManager(window)) return {};
  const Window root = DefaultRootWindow(x.display);
  const Atom request = XInternAtom(x.display, "_NET_REQUEST_FRAME_EXTENTS", True);
  const std::vector<long> supported = longs(x.display, root, "_NET_SUPPORTED", XA_ATOM, 1024);
  // A manager that does not list the request would leave the loop below waiting out all of
  // `waitMs`.
  if (request == None || std::find(supported.begin(), supported.end(), static_cast<long>(request)) == supported.end())
    return {};
  XEvent ask{};
  ask.xclient.type = ClientMessage;
  ask.xclient.window = x.window;
  ask.xclient.message_type = request;
  ask.xclient.format = 32;
  XSendEvent(x.display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
  XFlush(x.display);
  // The manager answers by setting the window's _NET_FRAME_EXTENTS: left, right, top, bottom.
  const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(waitMs);
  for (;;) {
    // Read before the clock is checked, so even a wait of 0 looks once, and extents already set
    // return without a delay.
    const std::vector<long> e = longs(x.display, x.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (e.size() == 4) {
      auto side = [&e](int i) { return static_cast<int>(std::clamp(e[i], 0L, 1000L)); };
      // Reordered for WindowBorders: extents of 4, 5, 30, 6 become top 30, left 4, bottom 6, right
      // 5.
      return {side(2), side(0), side(3), side(1)};
    }
    if (SDL_GetTicks64() >= until) return {};
    SDL_Delay(1);
  }
#else
  (void)window;
  (void)waitMs;
  return {};
#endif
}

float desktopScaleOf(const char* resources) {
  if (!resources) return 1.0f;
  std::string_view rest(resources);
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    // The last line may lack a newline; the cap keeps the prefix within the text.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    constexpr std::string_view kKey = "Xft.dpi:";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // strtof needs a terminated string, which a view into the middle of the text is not.
    const std::string value(line);
    char* after = nullptr;
    const float dpi = std::strtof(value.c_str(), &after);
    // A value that is no number, or past what any screen has, is the desktop's mistake.
    if (after == value.c_str() || !(dpi > 0)) return 1.0f;
    // 144 gives 1.5; 72 would give 0.75 and is raised to 1; 480 would give 5 and is lowered to 4.
    return std::clamp(dpi / 96.0f, 1.0f, 4.0f);
  }
  return 1.0f;
}

SDL_Point largestPortraitWindow(SDL_Point most, SDL_Point room, WindowBorders borders) {
  const int inW = room.x - borders.left - borders.right, inH = room.y - borders.top - borders.bottom;
  // The tightest limit wins, rounded down. With `most` 900 x 1600 and 1912 x 1044 left inside the
  // borders, the limits are 100, 100, 212 and 65, so the window is 585 x 1040. Room too small, or
  // negative after the borders, still gives 9 x 16.
  const int steps = std::max(1, std::min({most.x / 9, most.y / 16, inW / 9, inH / 16}));
  return {9 * steps, 16 * steps};
}

}  // namespace zuka
