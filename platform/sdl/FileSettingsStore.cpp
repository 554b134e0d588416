#include "platform/sdl/FileSettingsStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/NumberText.h"

namespace zuka {

namespace {

// Whitespace-only strings are values too; line ends must not be rewritten.
constexpr unsigned kParseFlags = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

std::string errnoText() { return std::strerror(errno); }

// Makes a rename durable: the folder's entry must reach the disk, not only the file.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path, Diagnostics& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {
  if (!path_.empty()) load();
}

void FileSettingsStore::load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  if (!std::filesystem::is_regular_file(path_, ec)) {
    diagnostics_.warn("settings file " + path_ + " is not a regular file; the game starts from its default settings");
    return;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path_.c_str(), kParseFlags);
  if (parsed.status == pugi::status_file_not_found || parsed.status == pugi::status_io_error ||
      parsed.status == pugi::status_out_of_memory) {
    // Unreadable is not broken: the file may be fine once the system lets us read it.
    diagnostics_.warn("settings file " + path_ + " could not be read (" + parsed.description() +
                      "); the game starts from its default settings");
    return;
  }
  if (!parsed) {
    moveAside(std::string("it is not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    return;
  }
  const pugi::xml_node root = doc.child("settings");
  if (!root) {
    moveAside("it has no <settings> element");
    return;
  }
  std::map<std::string, SettingValue> read;
  for (const pugi::xml_node v : root.children("value")) {
    const std::string key = v.attribute("key").as_string();
    const std::string type = v.attribute("type").as_string();
    const char* text = v.child_value();
    if (key.empty()) {
      moveAside("a value has no key");
      return;
    }
    if (type == "bool" && (std::strcmp(text, "true") == 0 || std::strcmp(text, "false") == 0)) {
      read[key] = std::strcmp(text, "true") == 0;
    } else if (const auto f = type == "float" ? parseFloat(text) : std::nullopt) {
      read[key] = *f;
    } else if (type == "string") {
      read[key] = std::string(text);
    } else {
      moveAside("the value of " + key + " (type \"" + type + "\") cannot be read");
      return;
    }
  }
  values_ = std::move(read);
}

void FileSettingsStore::moveAside(const std::string& why) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path_ + ".broken-" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(path_, aside, ec);
    if (ec) break;
    diagnostics_.warn("settings file " + path_ + " was not used because " + why + "; it was moved to " + aside +
                      " and the game starts from its default settings");
    return;
  }
  diagnostics_.warn("settings file " + path_ + " was not used because " + why +
                    "; it could not be moved aside, so the next save replaces it; the game starts from its default "
                    "settings");
}

void FileSettingsStore::flush() {
  if (path_.empty()) return;
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("settings");
  for (const auto& [key, value] : values_) {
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
  const std::string content = out.str();

  const std::filesystem::path target(path_);
  const std::filesystem::path folder = target.parent_path();
  std::string temp = path_ + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    diagnostics_.warn("settings could not be saved to " + path_ + ": no temporary file beside it (" + errnoText() +
                      ")");
    return;
  }
  std::FILE* f = ::fdopen(fd, "wb");
  bool ok = f != nullptr;
  std::string why;
  if (!ok) {
    why = errnoText();
    ::close(fd);
  } else {
    ok = std::fwrite(content.data(), 1, content.size(), f) == content.size() && std::fflush(f) == 0 && ::fsync(fd) == 0;
    if (!ok) why = errnoText();
    if (std::fclose(f) != 0 && ok) {
      ok = false;
      why = errnoText();
    }
  }
  if (ok && std::rename(temp.c_str(), path_.c_str()) != 0) {
    ok = false;
    why = errnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    diagnostics_.warn("settings could not be saved to " + path_ + " (" + why + "); the file keeps its earlier content");
    return;
  }
  syncFolder(folder);
}

std::string defaultSettingsPath(Diagnostics& diagnostics) {
  char* folder = SDL_GetPrefPath("zuka", "zuka");
  if (!folder) {
    diagnostics.warn(
        std::string("settings will not be kept after the game closes: there is no folder for user data (") +
        SDL_GetError() + "); set XDG_DATA_HOME or HOME to a writable folder");
    return {};
  }
  std::string path = std::string(folder) + "settings.xml";
  SDL_free(folder);
  return path;
}

}  // namespace zuka
