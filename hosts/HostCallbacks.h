#pragma once
// The three calls the host makes into the game, by name, for the runners.

#include <string>

#include "app/Application.h"

namespace zuka {

class HostCallbacks {
 public:
  explicit HostCallbacks(Application& app);
  // "volumeOn", "volumeOff" or "saveShareCallback"; other names do nothing.
  void call(const std::string& name);

 private:
  Application& app_;
};

}  // namespace zuka
