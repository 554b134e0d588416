#pragma once
// The deployment's configuration file: the view title, the three page addresses, the
// store the settings' link names and the host's analytics class, one `key = value` a line, `#` starting a comment.
// Parsing is a plain function so that every fault can be tested; nothing in a file can make the game open anything but
// an http or https page.

#include <string>
#include <string_view>
#include <vector>

#include "globals/SceneContext.h"

namespace zuka {

struct ConfigResult {
  AppConfig config;
  std::vector<std::string> warnings;
};

// The defaults of the desktop window and the browser page, which have no app store of
// their own: the settings' link names none. The headless runner keeps the built-in
// defaults, those of the phone the game was made for.
AppConfig desktopConfig();

// Applies the file's values over `defaults`. Unknown keys, malformed lines and page
// addresses that are not http or https are left out, each with a warning. A store_name of
// "none" names no store.
ConfigResult parseConfig(std::string_view text, const std::string& fileName, AppConfig defaults = {});

// The configuration file the desktop game reads when no --config is given:
// $XDG_CONFIG_HOME/zuka/zuka.conf, or ~/.config/zuka/zuka.conf.
std::string defaultConfigPath();

// Reads `path` (an absent default file is not a problem; an absent --config file is).
ConfigResult loadConfig(const std::string& path, bool mustExist, const AppConfig& defaults = {});

}  // namespace zuka
