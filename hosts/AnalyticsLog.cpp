#include "hosts/AnalyticsLog.h"

#include "platform/core/Json.h"

namespace zuka {

AnalyticsLog::AnalyticsLog(const std::string& path, const Clock& clock, Diagnostics& diagnostics)
    : clock_(clock), file_(nullptr, &std::fclose) {
  if (path.empty()) return;
  file_.reset(std::fopen(path.c_str(), "ab"));
  if (!file_) diagnostics.warn("analytics log " + path + " cannot be written; events are not logged");
}

void AnalyticsLog::callStatic(const std::string&, const std::string& method, const std::string&,
                              const std::vector<std::string>& args) {
  if (!file_ || method != "addAnalyticsData1" || args.size() != 3) return;
  JsonWriter w;
  w.beginObject()
      .field("time", clock_.nowMilliseconds())
      .field("event", args[0])
      .field("screen", args[1])
      .field("description", args[2])
      .endObject();
  std::string line = w.take();
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), file_.get());
  std::fflush(file_.get());
}

}  // namespace zuka
