#pragma once
// The frame log (--frame-log FILE in a window, ?frame-log in the page's console): one
// JSON object a line for every frame that drew, with what it cost, so that a dropped
// frame can be found and blamed on decoding, uploading or drawing. Fields: "t" (seconds
// since the loop started), "work_ms", "decode_ms", "upload_ms", "quads", "damaged"
// (pixels redrawn) and "screen" (the running screen's class).

#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Director.h"
#include "platform/core/Services.h"
#include "platform/sdl/SdlWindow.h"

namespace zuka {

class FrameLog {
 public:
  // Lines go to the file at `path`; one that cannot be opened is a warning, and then
  // they go nowhere. `diagnostics` must outlive the log.
  FrameLog(const std::string& path, Diagnostics& diagnostics);
  // Lines go to `out`, which the caller keeps open.
  explicit FrameLog(std::FILE* out);

  // One line for a frame of `director` that drew. `decodeSecondsTotal` is the running
  // total of time spent decoding pictures; the line gets what was added since the last.
  // A line that does not reach the file (a full disk) is a warning, and nothing more is
  // logged.
  void write(const Director& director, const FrameReport& frame, double decodeSecondsTotal);
  // Closes the file; false when it could not be opened, or a line or the close failed.
  bool close();

 private:
  void failed(const std::string& what);

  Diagnostics* diagnostics_ = nullptr;
  std::string path_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  std::FILE* out_ = nullptr;
  bool ok_ = true;
  double decodeSecondsSeen_ = 0;
};

}  // namespace zuka
