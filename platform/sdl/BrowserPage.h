#pragma once
// What the browser build needs from its page beyond a window: a settings store whose
// file lives in the browser's persistent storage, and the back gesture as the back key.
// Built for the browser only.

#include <string>

#include "platform/sdl/FileSettingsStore.h"

namespace zuka {

// The folder the page keeps in the browser's IndexedDB; the page mounts it and reads it
// back before the program starts (hosts/web/pre.js).
inline constexpr const char* kBrowserStorageFolder = "/persistent";

// The settings file in that folder. After every flush that changed the file the folder is
// written back to the browser's storage; the page does that in the background, one write
// at a time.
class BrowserSettingsStore : public FileSettingsStore {
 public:
  explicit BrowserSettingsStore(Diagnostics& diagnostics);
  void flush() override;
};

}  // namespace zuka
