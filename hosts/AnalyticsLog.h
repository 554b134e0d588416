#pragma once
// The desktop's answer to the host's analytics class: events go nowhere unless the
// player's parent asked for a local log (--analytics-log FILE), which gets one JSON
// object a line. Nothing is ever sent over a network.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Services.h"

namespace zuka {

class AnalyticsLog : public HostCalls {
 public:
  // An empty path logs nothing. A file that cannot be opened is one warning.
  AnalyticsLog(const std::string& path, const Clock& clock, Diagnostics& diagnostics);

  void callStatic(const std::string& className, const std::string& method, const std::string& signature,
                  const std::vector<std::string>& args) override;
  // Closes the log; false when it could not be opened, or a write or the close failed
  // (each said once as a warning). Logs nothing after.
  bool close();

 private:
  void failed(const std::string& what);

  const Clock& clock_;
  Diagnostics& diagnostics_;
  std::string path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  bool ok_ = true;
};

}  // namespace zuka
