#pragma once
// The settings store of the desktop game: the values live in memory and are written to
// one XML file on flush(). A write replaces the file in one step, so a crash leaves the
// old values or the new ones, never half a file; a symbolic link is written through to
// the file it names, and the file keeps its permissions. A file that cannot be read as
// settings is kept aside under a new name, and the store starts from the defaults. A
// file that is there but cannot be read (its permissions), or a path that is not a
// regular file (a FIFO, a device), is never written over: the store runs from its
// defaults in memory and says so once.
//
// Two games on one file: each flush reads the file again and writes back what is there
// with only this store's own changes since its last read or write put over it, under an
// advisory lock on the file's folder, so neither undoes the other's choices. Temporary
// files that a killed writer left beside the file are removed when a store opens it.
// Frame-loop thread only.

#include <map>
#include <optional>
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
  // False when flush() writes nothing: no path, or a file the store must not write over.
  bool saves() const { return !path_.empty() && saves_; }
  // Writes every value to the file, creating it if needed; on failure the values stay in
  // memory, the file keeps its earlier content and a warning says why.
  void flush() override;

 private:
  using Values = std::map<std::string, SettingValue>;
  enum class Found { Absent, Read, Broken, Refused };
  // What the file holds now: its values (Read), or why it has none.
  Found read(Values& values, std::string& why) const;
  void load();
  void refuse(const std::string& why);
  void moveAside(const std::string& why);
  // The file itself: the path with symbolic links followed, even to a file not there yet.
  std::string target() const;
  void removeStaleTemporaries();

  std::string path_;
  Diagnostics& diagnostics_;
  bool saves_ = true;
  Values saved_;  // what the file held at the last read or write, to tell this store's own changes
};

// The settings file in the user's data folder ($XDG_DATA_HOME when it is an absolute
// path, else ~/.local/share, then zuka/zuka/, created if needed), or "" with a warning
// when there is no such folder; FileSettingsStore then keeps the values in memory.
std::string defaultSettingsPath(Diagnostics& diagnostics);

}  // namespace zuka
