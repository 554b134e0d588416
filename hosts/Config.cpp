/*
 * Builds an AppConfig from `key = value` text laid over a set of defaults. loadConfig reads the
 * file up to a size cap and hands its text to parseConfig, which checks a value by the kind of its
 * key before storing it. A fault costs just the line or the file it is in: the default stays and a
 * warning goes back in ConfigResult for the caller to show.
 */
#include "hosts/Config.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/SdlWebOpener.h"

namespace zuka {

namespace {

// The result is a view into the same text, which must outlive it. A '\r' is cut from the end, so a
// file with CRLF line ends reads like one without.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool plainText(std::string_view s) {
  // The cast keeps UTF-8 letters: where char is signed their bytes are negative and would count as
  // below 0x20.
  for (const char c : s)
    if (static_cast<unsigned char>(c) < 0x20) return false;
  return !s.empty();
}

// A host class name in the slash form: letters, digits, '_', '$' and '/' only.
bool className(std::string_view s) {
  if (s.empty() || s.front() == '/' || s.back() == '/') return false;
  for (const char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '/')) return false;
  return true;
}

}  // namespace

AppConfig desktopConfig() {
  AppConfig c;
  c.storeName.clear();
  return c;
}

ConfigResult parseConfig(std::string_view text, const std::string& fileName, AppConfig defaults) {
  ConfigResult out{std::move(defaults), {}};
  AppConfig& c = out.config;
  struct Entry {
    const char* name;
    std::string* value;
    enum { Text, Page, Class, Store } kind;
  };
  // The entries point into out.config, so storing through one fills the result directly; a key
  // given twice keeps its last valid value.
  const Entry keys[] = {
      {"view_title", &c.viewTitle, Entry::Text},
      {"store_page", &c.storePage, Entry::Page},
      {"developer_page", &c.developerPage, Entry::Page},
      {"privacy_policy_page", &c.privacyPolicyPage, Entry::Page},
      {"analytics_class", &c.analyticsClass, Entry::Class},
      {"store_name", &c.storeName, Entry::Store},
  };
  int number = 0;
  while (!text.empty()) {
    // Blank and comment lines count too, so the number in a warning matches an editor's.
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Without the npos case, end + 1 would wrap to 0 and the
    // same line would be read again without end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    const std::string where = fileName + ", line " + std::to_string(number) + ": ";
    // The first '=' splits the line, so a page address with '=' in its query stays whole.
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      out.warnings.push_back(where + "not a \"key = value\" line; ignored");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq));
    const std::string_view value = trim(line.substr(eq + 1));
    const Entry* k = nullptr;
    for (const Entry& candidate : keys)
      if (key == candidate.name) k = &candidate;
    if (!k) {
      out.warnings.push_back(where + "unknown key \"" + std::string(key) + "\"; ignored");
      continue;
    }
    // An empty store_name fails plainText, so "none" is the way to clear the name.
    const bool ok = k->kind == Entry::Page    ? isWebAddress(value)
                    : k->kind == Entry::Class ? className(value)
                                              : plainText(value);
    if (!ok) {
      out.warnings.push_back(where + "\"" + std::string(value) + "\" is not a valid " +
                             (k->kind == Entry::Page ? "http or https address" : "value") + " for " + k->name +
                             "; the default stays");
      continue;
    }
    *k->value = k->kind == Entry::Store && value == "none" ? std::string() : std::string(value);
  }
  return out;
}

std::string defaultConfigPath() {
  // A relative XDG_CONFIG_HOME is passed over and HOME is tried instead.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/zuka/zuka.conf";
  if (const char* home = std::getenv("HOME"); home && home[0]) return std::string(home) + "/.config/zuka/zuka.conf";
  return {};
}

ConfigResult loadConfig(const std::string& path, bool mustExist, const AppConfig& defaults) {
  if (path.empty()) return {defaults, {}};
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  if (!exists && !mustExist) return {defaults, {}};
  ConfigResult refused{defaults, {}};
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::filesystem::is_regular_file(path, error)) {
    refused.warnings.push_back("configuration file " + path + " cannot be read; the defaults stand");
    return refused;
  }
  // A configuration is a few lines; anything far larger is not one.
  constexpr std::size_t kLimit = 64 * 1024;
  // One byte over the limit tells a full file from an oversized one: 65536 bytes pass, 65537 do
  // not.
  std::string text(kLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLimit) {
    refused.warnings.push_back("configuration file " + path + " is larger than 64 KiB; the defaults stand");
    return refused;
  }
  return parseConfig(text, path, defaults);
}

}  // namespace zuka
