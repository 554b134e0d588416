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

// The settings file in that folder. Other tabs of the game may store theirs meanwhile:
// a flush asks the page to read the folder back from the browser's storage first, then
// to call writeMerged(), which writes the file with only this store's own changes put
// over what is there (as two games on one file do on the desktop), and to write the
// folder back if the file changed; in the background, one tab at a time. Without the
// page (no zukaPersist) a flush writes at once. The store must live as long as the page.
class BrowserSettingsStore : public FileSettingsStore {
 public:
  explicit BrowserSettingsStore(Diagnostics& diagnostics);
  void flush() override;
  // The write itself, once the folder holds what the browser stored; true when the file
  // changed. Called by the page.
  bool writeMerged();
};

}  // namespace zuka
