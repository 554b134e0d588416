/*
 * Writes one JSON line per drawn frame to a C stream. Everything hangs on out_: it is null when
 * the file did not open, after a first failure and after close(), and write() then does nothing.
 * ok_ keeps the failure for close() to return.
 */
#include "hosts/FrameLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/core/Json.h"

namespace zuka {

namespace {
// Milliseconds to the microsecond: finer is noise, and lines stay short.
double ms(double value) { return std::round(value * 1000.0) / 1000.0; }
}  // namespace

FrameLog::FrameLog(const std::string& path, Diagnostics& diagnostics)
    : diagnostics_(&diagnostics), path_(path), file_(nullptr, &std::fclose) {
  file_.reset(std::fopen(path.c_str(), "wb"));
  if (!file_) {
    ok_ = false;
    diagnostics.warn("the frame log " + path + " cannot be written; frames are not logged");
  }
  out_ = file_.get();
}

void FrameLog::failed(const std::string& what) {
  ok_ = false;
  out_ = nullptr;
  // Null when the caller supplied the stream: logging then stops without a warning.
  if (diagnostics_)
    diagnostics_->warn("the frame log " + path_ + ": " + what + " (" + std::strerror(errno) +
                       "); frames are not logged from now on");
}

bool FrameLog::close() {
  out_ = nullptr;
  // release() keeps the smart pointer from closing the stream a second time. ok_ is tested last,
  // so the file is closed even after a failed line, without a second warning.
  if (file_ && std::fclose(file_.release()) != 0 && ok_) failed("it could not be closed");
  return ok_;
}

FrameLog::FrameLog(std::FILE* out) : file_(nullptr, &std::fclose), out_(out) {}

void FrameLog::write(const Director& director, const FrameReport& frame, double decodeSecondsTotal) {
  if (!out_) return;
  // A total of 0.500 s at the last line and 0.512 s now gives 12 ms; the first line carries all
  // decoding before it.
  const double decodeMs = (decodeSecondsTotal - decodeSecondsSeen_) * 1000.0;
  decodeSecondsSeen_ = decodeSecondsTotal;
  const Scene* scene = director.runningScene();
  JsonWriter w;
  w.beginObject()
      .field("t", ms(director.time()))
      .field("work_ms", ms(frame.workMs))
      .field("decode_ms", ms(decodeMs))
      .field("upload_ms", ms(frame.uploadMs))
      .field("quads", frame.quads)
      .field("damaged", static_cast<std::int64_t>(frame.damaged))
      .field("screen", scene ? scene->name() : std::string())
      .endObject();
  std::string line = w.take();
  line.push_back('\n');
  // Flushed, so that a log read while the game runs, or after it was killed, is whole.
  if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0)
    failed("a frame could not be written");
}

}  // namespace zuka
