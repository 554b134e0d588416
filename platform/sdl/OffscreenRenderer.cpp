/*
 * Draws frames into an SDL surface in memory and reads them back as single pixels or as a PNG
 * file. The constructor makes the surface and then a software renderer over it; if either fails,
 * the renderer stays null and drawing calls do nothing. Pixel reads and snapshots go straight to
 * the surface, so they see the last presented frame. A snapshot is encoded into a string first,
 * and the file is opened only once that has worked, so a failed encode leaves an existing file
 * untouched.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sdl/SdlRenderer.h"

namespace zuka {

struct OffscreenRenderer::Target {
  SDL_Surface* surface = nullptr;
  ~Target() { SDL_FreeSurface(surface); }
};

OffscreenRenderer::OffscreenRenderer(int width, int height, Diagnostics& diagnostics)
    : width_(width), height_(height), diagnostics_(diagnostics), target_(std::make_unique<Target>()) {
  if (width <= 0 || height <= 0) {
    diagnostics_.warn("offscreen picture of " + std::to_string(width) + " x " + std::to_string(height) +
                      " pixels cannot be made; nothing will be drawn");
    return;
  }
  // Four bytes a pixel with no alpha channel, so SDL_GetRGBA reports alpha 255 for each pixel
  // inside the picture.
  target_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = target_->surface ? SDL_CreateSoftwareRenderer(target_->surface) : nullptr;
  if (!r) {
    diagnostics_.warn(std::string("offscreen picture cannot be made: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(r);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The renderer draws into the surface, so it goes first.
  renderer_.reset();
  target_.reset();
}

void OffscreenRenderer::setDrawsBigPicturesItself(bool on) {
  // A null surface switches direct drawing off again.
  if (renderer_) renderer_->setDirectTarget(on ? target_->surface : nullptr);
}

void OffscreenRenderer::render(const DrawList& list, const ViewMapping& mapping) {
  if (!renderer_) return;
  renderer_->draw(list, mapping);
  // SDL may hold draw commands back in a batch; presenting runs them, so the surface has the whole
  // frame before it is read.
  SDL_RenderPresent(renderer_->renderer());
}

Color4B OffscreenRenderer::pixel(int x, int y) const {
  SDL_Surface* s = target_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
  // Rows are pitch bytes apart, which may be more than width * 4, so the row is found in bytes and
  // only then indexed by pixel.
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Color4B c;
  SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

namespace {

// An SDL stream that appends what is written to a string, so a picture is encoded
// whole before any of it goes to disk.
SDL_RWops* stringStream(std::string& into) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &into;
  rw->size = [](SDL_RWops* self) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64, int) { return self->size(self); };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  // SDL expects the number of objects written, not bytes: size 1 and count 500 append 500 bytes
  // and return 500.
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Frees only the stream; the string belongs to the caller.
  rw->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

// Writes `bytes` as the whole file, checking every write and the close: a full disk is
// a failure, not a file that is cut short in silence.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  // One write may take only part: if 60 of 100 bytes go out, the next call starts at byte 60 with
  // 40 left.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = n < 0 ? std::strerror(errno) : "nothing more could be written";
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool OffscreenRenderer::savePng(const std::string& path) const {
  if (!target_->surface) {
    diagnostics_.warn("snapshot " + path + " was not written: there is no offscreen picture");
    return false;
  }
  std::string png;
  SDL_RWops* stream = stringStream(png);
  // The final 1 has SDL_image close the stream, so it is not closed here.
  if (!stream || IMG_SavePNG_RW(target_->surface, stream, 1) != 0) {
    diagnostics_.warn("snapshot " + path + " could not be encoded: " + IMG_GetError());
    return false;
  }
  std::string why;
  if (!writeWholeFile(path, png, why)) {
    diagnostics_.warn("snapshot " + path + " could not be written: " + why);
    return false;
  }
  return true;
}

}  // namespace zuka
