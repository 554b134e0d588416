#pragma once
// The settings store of the desktop game: the values live in memory and are written to
// one XML file on flush(). A write replaces the file in one step, so a crash leaves the
// old values or the new ones, never half a file. A file that cannot be read as settings
// is kept aside under a new name, and the store starts from the defaults. Frame-loop
// thread only.

#include <string>

#include "platform/core/Services.h"
#include "platform/core/ValueStore.h"

namespace zuka {

class FileSettingsStore : public ValueStore {
 public:
  // Reads `path` if it exists. An empty path keeps the values in memory only. Warnings
  // go to `diagnostics`, which must outlive the store.
  FileSettingsStore(std::string path, Diagnostics& diagnostics);

  const std::string& path() const { return path_; }
  // Writes every value to the file, creating it if needed; on failure the values stay in
  // memory, the file keeps its earlier content and a warning says why.
  void flush() override;

 private:
  void load();
  void moveAside(const std::string& why);

  std::string path_;
  Diagnostics& diagnostics_;
};

// The settings file in the user's data folder (created if needed), or "" with a warning
// when there is no such folder; FileSettingsStore then keeps the values in memory.
std::string defaultSettingsPath(Diagnostics& diagnostics);

}  // namespace zuka
