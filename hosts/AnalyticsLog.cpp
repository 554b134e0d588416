/*
 * Appends analytics events to a file, one JSON object a line. An empty `file_` means events are
 * dropped, whether no path was given, opening failed or a write failed. A failure also clears
 * `ok_`, which is never set again here, so close can report trouble from any earlier moment.
 */
#include "hosts/AnalyticsLog.h"

#include <cerrno>
#include <cstring>

#include "platform/core/Json.h"

namespace zuka {

AnalyticsLog::AnalyticsLog(const std::string& path, const Clock& clock, Diagnostics& diagnostics)
    : clock_(clock), diagnostics_(diagnostics), path_(path), file_(nullptr, &std::fclose) {
  if (path.empty()) return;
  // Append mode keeps the events of earlier runs.
  file_.reset(std::fopen(path.c_str(), "ab"));
  if (!file_) {
    ok_ = false;
    diagnostics.warn("analytics log " + path + " cannot be written; events are not logged");
  }
}

void AnalyticsLog::failed(const std::string& what) {
  ok_ = false;
  diagnostics_.warn("analytics log " + path_ + ": " + what + " (" + std::strerror(errno) +
                    "); events are not logged from now on");
}

bool AnalyticsLog::close() {
  // The handle is released first so that its deleter does not close it a second time. A repeated
  // call finds no file and returns the same result.
  if (file_ && std::fclose(file_.release()) != 0) failed("it could not be closed");
  return ok_;
}

void AnalyticsLog::callStatic(const std::string&, const std::string& method, const std::string&,
                              const std::vector<std::string>& args) {
  // Other methods and other argument counts are ignored without a warning.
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
  // Flushing after each event hands it to the system at once, so a later crash of the process does
  // not lose it.
  if (std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size() || std::fflush(file_.get()) != 0) {
    // The warning comes before the reset because closing the file could change the `errno` it
    // reports.
    failed("an event could not be written");
    file_.reset();
  }
}

}  // namespace zuka
