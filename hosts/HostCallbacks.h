#pragma once
// The three calls the host makes into the game, by name, for the runners.

#include <string>

namespace zuka {

// "volumeOn", "volumeOff" or "saveShareCallback"; other names do nothing.
void callHostCallback(const std::string& name);

}  // namespace zuka
