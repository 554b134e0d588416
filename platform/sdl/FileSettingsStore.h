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
// Two games on one file: each write reads the file again and writes back what is there
// with only this store's own changes since its last read or write put over it, under an
// advisory lock on the file's folder, so neither undoes the other's choices. The lock is
// waited for a bounded time (setLockWait()): held longer by another program, the save
// keeps the values in memory, warns once and is tried again, without waiting, at each
// flush until one gets through (and with the whole wait at the store's end). Temporary files that a killed writer of
// this game left beside the file (hidden, with the game's mark in the name, regular, the user's own, older than the
// store) are removed when a store opens it; anything else of a like name stays.
//
// A flush whose file would come out byte for byte as it is touches no disk: no temporary
// file, no sync.
//
// A write waits for the disk (milliseconds, far more on a sleeping drive), so a window
// hands it to a writer thread of the store (writeOnThread()): flush() then only takes a
// snapshot of the values and returns, flushes made while a write runs leave one pending
// snapshot (the newest), and the store's end waits for the last write. Otherwise, and
// where no thread can be made, flush() writes before it returns. Everything but the
// writer's own work runs on the frame-loop thread; warnings and what a write read from
// the file reach it there.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "platform/core/ValueStore.h"

namespace zuka {

class FileSettingsStore : public ValueStore {
 public:
  // Far beyond another game's write (milliseconds, a sleeping disk's wake-up included),
  // and short enough for the window's end to wait for it.
  static constexpr std::chrono::milliseconds kLockWait{1000};

  // Reads `path` if it exists. An empty path keeps the values in memory only. Warnings
  // go to `diagnostics`, which must outlive the store.
  FileSettingsStore(std::string path, Diagnostics& diagnostics);
  // Waits for the last write: nothing flushed is lost.
  ~FileSettingsStore() override;
  FileSettingsStore(const FileSettingsStore&) = delete;
  FileSettingsStore& operator=(const FileSettingsStore&) = delete;

  const std::string& path() const { return path_; }
  // False when flush() writes nothing: no path, or a file the store must not write over.
  bool saves() const { return !path_.empty() && saves_; }
  // Writes every value to the file, creating it if needed; on failure the values stay in
  // memory, the file keeps its earlier content and a warning says why. On a writer
  // thread, the values as they are now are written after flush() returns.
  void flush() override;

  // From now on writes run on a thread of the store; false (and writes stay as they
  // were) when no thread can be made.
  bool writeOnThread();
  // Returns once every flushed snapshot is written (or failed), with what the writes had
  // to bring in and say taken in as takeFinishedWrites() does.
  void waitForWrites();
  // Never waits: values another game stored, which finished writes read from the file,
  // come into memory (where this game changed nothing since), and their warnings are said.
  void takeFinishedWrites();
  // Runs before each write, on the thread that makes it; tests hold writes there.
  void setBeforeWrite(std::function<void()> hook) { beforeWrite_ = std::move(hook); }
  // How long a write waits for the folder's lock; set before the first flush.
  void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }
  // How many times a write has replaced the file: a flush that changed nothing on disk
  // leaves it as it was (the browser's page copies the folder only after a change).
  std::uint64_t replacements() const { return replacements_; }

 private:
  using Values = std::map<std::string, SettingValue>;
  enum class Found { Absent, Read, Broken, Refused };
  // One write's outcome: the file's new content (none when nothing was written) and
  // what to say.
  struct Written {
    Values snapshot;
    std::optional<Values> merged;
    std::vector<std::string> warnings;
  };
  // What the file holds now: its values (Read), or why it has none.
  // `content`, if given, gets the file's bytes when it is read.
  Found read(Values& values, std::string& why, std::string* content = nullptr) const;
  void load();
  void refuse(const std::string& why);
  std::string moveAside(const std::string& why);
  // The file itself: the path with symbolic links followed, even to a file not there yet.
  std::string target() const;
  void removeStaleTemporaries();
  // Reads the file, merges and writes `snapshot`: on the writer thread if there is one.
  Written write(Values snapshot);
  void takeIn(Written written);
  static int runWriter(void* self);
  void writeUntilStopped();

  std::string path_;
  Diagnostics& diagnostics_;
  std::atomic<bool> saves_ = true;  // the writer may find the file refused
  // What the file held at the last read or write, to tell this store's own changes; only
  // the one that writes (the writer thread, if there is one) touches it.
  Values saved_;
  std::function<void()> beforeWrite_;
  std::chrono::milliseconds lockWait_ = kLockWait;
  // The last write found the lock held by another for all of lockWait_, or at once
  // after such a miss; the store's end then tries once more (lastTry_).
  std::atomic<bool> lockMissed_ = false;
  std::atomic<bool> lastTry_ = false;
  std::atomic<std::uint64_t> replacements_ = 0;
  // When the store was made: a temporary file of our name made later is not a leftover.
  std::filesystem::file_time_type opened_;

  // The writer thread and what it shares with the frame loop, under mutex_.
  void* thread_ = nullptr;  // an SDL_Thread: this header names no SDL type
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<Values> pending_;  // the newest snapshot no write has taken yet
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<Written> finished_;  // in the order written, for the frame loop
};

}  // namespace zuka
