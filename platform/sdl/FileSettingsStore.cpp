#include "platform/sdl/FileSettingsStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <thread>

#include "platform/core/NumberText.h"
#include "platform/sdl/AssetFile.h"

namespace zuka {

namespace {

// Whitespace-only strings are values too; line ends must not be rewritten.
constexpr unsigned kParseFlags = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

std::string errnoText() { return std::strerror(errno); }

std::string folderOf(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

// Makes a rename durable: the folder's entry must reach the disk, not only the file.
void syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// An advisory lock on the settings file's folder, held while a store reads the file for
// a write or cleans up beside it, so that two games take turns. Another game holds it for
// milliseconds; anything else may hold it for ever, so it is waited for only up to `wait`
// (held() then says false). Where the system has no such locks (the browser's file
// system) it counts as held: there is one game there.
class FolderLock {
 public:
  FolderLock(const std::string& folder, std::chrono::milliseconds wait)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno != EWOULDBLOCK && errno != EINTR) return;
      if (std::chrono::steady_clock::now() >= giveUp) {
        held_ = false;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets go of the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_;
  bool held_ = true;
};

// The temporary file a write fills before it replaces `file`: a hidden name with the
// game's own mark, which no person would give a file of theirs.
constexpr const char* kTemporaryMark = ".zuka-write-";
std::string temporaryPrefix(const std::string& file) {
  const std::filesystem::path p(file);
  return "." + p.filename().string() + kTemporaryMark;
}

std::optional<std::map<std::string, SettingValue>> parseSettings(const std::string& content, std::string& why) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size(), kParseFlags);
  if (!parsed) {
    why = std::string("it is not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
    return std::nullopt;
  }
  const pugi::xml_node root = doc.child("settings");
  if (!root) {
    why = "it has no <settings> element";
    return std::nullopt;
  }
  std::map<std::string, SettingValue> read;
  for (const pugi::xml_node v : root.children("value")) {
    const std::string key = v.attribute("key").as_string();
    const std::string type = v.attribute("type").as_string();
    const char* text = v.child_value();
    if (key.empty()) {
      why = "a value has no key";
      return std::nullopt;
    }
    if (type == "bool" && (std::strcmp(text, "true") == 0 || std::strcmp(text, "false") == 0)) {
      read[key] = std::strcmp(text, "true") == 0;
    } else if (const auto f = type == "float" ? parseFloat(text) : std::nullopt) {
      read[key] = *f;
    } else if (type == "string") {
      read[key] = std::string(text);
    } else {
      why = "the value of " + key + " (type \"" + type + "\") cannot be read";
      return std::nullopt;
    }
  }
  return read;
}

std::string settingsText(const std::map<std::string, SettingValue>& values) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("settings");
  for (const auto& [key, value] : values) {
    pugi::xml_node v = root.append_child("value");
    v.append_attribute("key").set_value(key.c_str());
    if (const bool* b = std::get_if<bool>(&value)) {
      v.append_attribute("type").set_value("bool");
      v.text().set(*b ? "true" : "false");
    } else if (const float* f = std::get_if<float>(&value)) {
      v.append_attribute("type").set_value("float");
      v.text().set(shortestText(*f).c_str());
    } else {
      v.append_attribute("type").set_value("string");
      v.text().set(std::get<std::string>(value).c_str());
    }
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

// The same value, bit for bit where it is a float (so a stored nan equals itself).
bool sameValue(const SettingValue& a, const SettingValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path, Diagnostics& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics), opened_(std::filesystem::file_time_type::clock::now()) {
  if (!path_.empty()) load();
}

FileSettingsStore::~FileSettingsStore() {
  // A save the lock kept from the file gets one more try, with the whole wait: nothing
  // flushed is lost to a lock let go of meanwhile.
  if (saves()) {
    waitForWrites();
    if (lockMissed_) {
      lastTry_ = true;
      flush();
    }
  }
  if (!thread_) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;  // the writer still writes what is pending first
  }
  wake_.notify_one();
  SDL_WaitThread(static_cast<SDL_Thread*>(thread_), nullptr);
  takeFinishedWrites();
}

bool FileSettingsStore::writeOnThread() {
  if (!thread_) thread_ = SDL_CreateThread(&FileSettingsStore::runWriter, "zuka-settings", this);
  return thread_ != nullptr;
}

int FileSettingsStore::runWriter(void* self) {
  static_cast<FileSettingsStore*>(self)->writeUntilStopped();
  return 0;
}

void FileSettingsStore::writeUntilStopped() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;
    Values snapshot = std::move(*pending_);
    pending_.reset();
    writing_ = true;
    lock.unlock();
    Written written = write(std::move(snapshot));
    lock.lock();
    finished_.push_back(std::move(written));
    writing_ = false;
    idle_.notify_all();
  }
}

void FileSettingsStore::waitForWrites() {
  if (thread_) {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
  }
  takeFinishedWrites();
}

void FileSettingsStore::takeFinishedWrites() {
  if (!thread_) return;
  std::vector<Written> finished;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    finished.swap(finished_);
  }
  for (Written& w : finished) takeIn(std::move(w));
}

void FileSettingsStore::takeIn(Written written) {
  for (const std::string& w : written.warnings) diagnostics_.warn(w);
  if (!written.merged) return;
  // A key the game changed after the snapshot keeps its new value, to be written next.
  const auto untouched = [&](const std::string& key) {
    const auto now = values_.find(key);
    const auto then = written.snapshot.find(key);
    if (now == values_.end() || then == written.snapshot.end())
      return now == values_.end() && then == written.snapshot.end();
    return sameValue(now->second, then->second);
  };
  for (const auto& [key, value] : written.snapshot)
    if (!written.merged->count(key) && untouched(key)) values_.erase(key);
  for (auto& [key, value] : *written.merged)
    if (untouched(key)) values_[key] = std::move(value);
}

std::string FileSettingsStore::target() const {
  std::filesystem::path p(path_);
  std::error_code ec;
  // Bounded, so a loop of links cannot hold us; the system refuses such a path anyway.
  for (int i = 0; i < 40 && std::filesystem::is_symlink(p, ec); ++i) {
    const std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = next.is_absolute() ? next : p.parent_path() / next;
  }
  return p.string();
}

FileSettingsStore::Found FileSettingsStore::read(Values& values, std::string& why, std::string* content) const {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) {
    if (errno == ENOENT) return Found::Absent;
    why = "it cannot be looked at (" + errnoText() + ")";
    return Found::Refused;
  }
  if (!S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    return Found::Refused;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > AssetLimits::kSettingsBytes) {
    why = "it is larger than the " + std::to_string(AssetLimits::kSettingsBytes >> 10) + " KiB a settings file may be";
    return Found::Broken;
  }
  const std::optional<std::string> text = readAssetFile(path_, AssetKind::Settings, why);
  if (!text) {
    // Unreadable is not broken: the file may be fine once the system lets us read it.
    why = "it cannot be read (" + why + ")";
    return Found::Refused;
  }
  auto parsed = parseSettings(*text, why);
  if (!parsed) return Found::Broken;
  values = std::move(*parsed);
  if (content) *content = std::move(*text);
  return Found::Read;
}

void FileSettingsStore::load() {
  removeStaleTemporaries();
  std::string why;
  Values found;
  switch (read(found, why)) {
    case Found::Absent: return;
    case Found::Refused: refuse(why); return;
    case Found::Broken: diagnostics_.warn(moveAside(why)); return;
    case Found::Read: break;
  }
  values_ = found;
  saved_ = std::move(found);
}

void FileSettingsStore::refuse(const std::string& why) {
  saves_ = false;
  diagnostics_.warn("settings file " + path_ + " is not used because " + why +
                    "; the game runs from its default settings and saves nothing over it");
}

void FileSettingsStore::removeStaleTemporaries() {
  const std::string file = target();
  const std::string folder = folderOf(file);
  const std::string prefix = temporaryPrefix(file);
  // Under the lock no other store is between writing a temporary file and renaming it,
  // so a file of our making is left over from a writer that was killed. Held by another,
  // the lock is not waited for: the next start cleans up.
  const FolderLock lock(folder, std::chrono::milliseconds(0));
  if (!lock.held()) return;
  const auto ours = [&](const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) return false;
    // mkstemp's letters; a link, a folder, another user's file or one newer than this
    // game is not of our making.
    for (const char c : name.substr(prefix.size()))
      if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    struct stat st {};
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(entry.path(), ec);
    return !ec && written < opened_;
  };
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!ours(*it)) continue;
    std::error_code ignored;
    std::filesystem::remove(it->path(), ignored);
  }
}

std::string FileSettingsStore::moveAside(const std::string& why) {
  const std::string file = target();
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = file + ".broken-" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) break;
    return "settings file " + path_ + " was not used because " + why + "; it was moved to " + aside +
           " and the game starts from its default settings";
  }
  return "settings file " + path_ + " was not used because " + why +
         "; it could not be moved aside, so the next save replaces it; the game starts from its default settings";
}

void FileSettingsStore::flush() {
  if (!saves()) return;
  if (!thread_) {
    takeIn(write(values_));
    return;
  }
  takeFinishedWrites();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_ = values_;  // over any older snapshot still waiting: the newest has it all
  }
  wake_.notify_one();
}

FileSettingsStore::Written FileSettingsStore::write(Values snapshot) {
  if (beforeWrite_) beforeWrite_();
  Written out;
  out.snapshot = std::move(snapshot);
  // A write pending when the file was refused is not made.
  if (!saves_) return out;
  const std::string file = target();
  // Once the lock has been missed, saves only try it until one gets through: a lock held
  // for minutes costs each of them nothing.
  const FolderLock lock(folderOf(file), lockMissed_ && !lastTry_ ? std::chrono::milliseconds(0) : lockWait_);
  if (!lock.held()) {
    if (lastTry_) {
      out.warnings.push_back("the last settings were not saved to " + path_ +
                             ": another program still held its folder's lock when the game ended");
      return out;
    }
    // Said once until a save gets through; the next save tries again.
    if (!lockMissed_.exchange(true))
      out.warnings.push_back("settings could not be saved to " + path_ +
                             " now: another program has held its folder's lock for " +
                             std::to_string(lockWait_.count()) +
                             " ms; the game keeps its settings in memory and tries again at the next save");
    return out;
  }
  lockMissed_ = false;

  // What is in the file now, with this store's own changes over it: another game on the
  // same file keeps what it stored meanwhile.
  Values merged = out.snapshot;
  std::string why, onDiskContent;
  Values onDisk;
  const Found found = read(onDisk, why, &onDiskContent);
  switch (found) {
    case Found::Refused:
      // Said once: the game goes on with its values in memory.
      saves_ = false;
      out.warnings.push_back("settings are not saved to " + path_ + " any more: " + why +
                             ", so it is not written over; the game keeps its settings in memory");
      return out;
    case Found::Broken: out.warnings.push_back(moveAside(why)); break;
    case Found::Absent: break;
    case Found::Read:
      merged = std::move(onDisk);
      for (const auto& [key, value] : out.snapshot) {
        const auto was = saved_.find(key);
        if (was == saved_.end() || !sameValue(was->second, value)) merged[key] = value;
      }
      break;
  }
  const std::string content = settingsText(merged);
  if (found == Found::Read && content == onDiskContent) {
    // Nothing to write: the disk is not touched, no temporary file and no sync.
    saved_ = merged;
    out.merged = std::move(merged);
    return out;
  }

  struct stat st {};
  const bool exists = ::stat(file.c_str(), &st) == 0;
  std::string temp = (std::filesystem::path(folderOf(file)) / (temporaryPrefix(file) + "XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    out.warnings.push_back("settings could not be saved to " + path_ + ": no temporary file beside it (" + errnoText() +
                           ")");
    return out;
  }
  std::FILE* f = ::fdopen(fd, "wb");
  bool ok = f != nullptr;
  if (!ok) {
    why = errnoText();
    ::close(fd);
  } else {
    // The file keeps the permissions it had; a new one is the player's alone.
    ok = (!exists || ::fchmod(fd, st.st_mode & 07777) == 0) &&
         std::fwrite(content.data(), 1, content.size(), f) == content.size() && std::fflush(f) == 0 && ::fsync(fd) == 0;
    if (!ok) why = errnoText();
    if (std::fclose(f) != 0 && ok) {
      ok = false;
      why = errnoText();
    }
  }
  if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    why = errnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    out.warnings.push_back("settings could not be saved to " + path_ + " (" + why +
                           "); the file keeps its earlier content");
    return out;
  }
  syncFolder(folderOf(file));
  ++replacements_;
  saved_ = merged;
  out.merged = std::move(merged);
  return out;
}

}  // namespace zuka
