/*
 * Checks an address with isWebAddress() and only then passes it on, to the page's script in the
 * browser build or to SDL elsewhere. A refused address becomes a warning, as does a failure
 * reported by SDL; the browser path returns no result to check.
 */
#include "platform/sdl/SdlWebOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A tab opened from one of the game's frames, outside a user activation, is blocked; the
// page knows when it may open one (hosts/web/page.js).
EM_JS(void, zukaAskPageToOpen, (const char* address), {
  const url = UTF8ToString(address);
  if (Module.zukaOpenPage) {
    Module.zukaOpenPage(url);
  } else {
    window.open(url, '_blank', 'noopener');
  }
});
#endif

namespace zuka {

namespace {

// `prefix` must be in lower case, since only the characters of `s` are lowered. The cast keeps
// bytes above 0x7f from reaching tolower() as negative values, which is undefined.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char want, char got) {
           return std::tolower(static_cast<unsigned char>(got)) == want;
         });
}

}  // namespace

bool isWebAddress(std::string_view address) {
  const bool unsafe = std::any_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  if (unsafe) return false;
  std::string_view rest;
  if (startsWithNoCase(address, "https://")) {
    rest = address.substr(8);
  } else if (startsWithNoCase(address, "http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  return !rest.empty() && rest.front() != '/';
}

void SdlWebOpener::open(const std::string& address) {
  if (!isWebAddress(address)) {
    diagnostics_.warn("address \"" + address + "\" was not opened: only http:// and https:// pages are");
    return;
  }
#ifdef __EMSCRIPTEN__
  zukaAskPageToOpen(address.c_str());
#else
  if (SDL_OpenURL(address.c_str()) != 0) {
    diagnostics_.warn("page " + address + " could not be opened (" + SDL_GetError() + ")");
  }
#endif
}

}  // namespace zuka
