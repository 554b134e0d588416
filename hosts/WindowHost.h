#pragma once
// Runs the game in a desktop window until it is closed.

#include <string>

#include "hosts/Flags.h"

namespace zuka {

// Returns the process exit status: 0 after the window is closed, 1 if it cannot open.
int runWindow(const Options& options, const std::string& assetFolder);

}  // namespace zuka
