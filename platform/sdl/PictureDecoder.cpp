#include "platform/sdl/PictureDecoder.h"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/sdl/AssetFile.h"
#include "platform/sdl/SharedPixelFormat.h"

namespace zuka {

bool readPngSize(const std::string& bytes, int& width, int& height) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24) return false;
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  for (std::size_t i = 0; i < 8; ++i)
    if (at(i) != kSignature[i]) return false;
  if (bytes.compare(12, 4, "IHDR") != 0) return false;
  auto big = [&](std::size_t i) {
    return static_cast<long>(at(i)) << 24 | static_cast<long>(at(i + 1)) << 16 | static_cast<long>(at(i + 2)) << 8 |
           static_cast<long>(at(i + 3));
  };
  const long w = big(16), h = big(20);
  if (w <= 0 || h <= 0 || w > 1L << 30 || h > 1L << 30) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

SDL_Surface* asAlphaOfOneColour(SDL_Surface* argb, std::uint32_t rgb) {
  SDL_Surface* alpha = SDL_CreateRGBSurfaceWithFormat(0, argb->w, argb->h, 8, SDL_PIXELFORMAT_INDEX8);
  if (!alpha) return argb;
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i)
    colours[i] = {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                  static_cast<Uint8>(i)};
  SDL_SetPaletteColors(alpha->format->palette, colours, 0, 256);
  for (int y = 0; y < argb->h; ++y) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    auto* out = static_cast<Uint8*>(alpha->pixels) + y * alpha->pitch;
    for (int x = 0; x < argb->w; ++x) out[x] = static_cast<Uint8>(in[x] >> 24);
  }
  SDL_FreeSurface(argb);
  return alpha;
}

namespace {

// Looks at one row of `width` RGBA pixels for the colour every visible one has: false at
// the first that differs from `rgb`, the colour of the first seen (`seen` tells whether
// one was).
bool rowOfOneColour(const Uint8* p, int width, bool& seen, std::uint32_t& rgb) {
  for (int x = 0; x < width; ++x, p += 4) {
    if (p[3] == 0) continue;
    const std::uint32_t here = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    if (!seen) rgb = here, seen = true;
    if (here != rgb) return false;
  }
  return true;
}

}  // namespace

bool isOfOneColour(const SDL_Surface* rgba, std::uint32_t& rgb) {
  if (pixelFormatOf(rgba) != SDL_PIXELFORMAT_RGBA32) return false;
  bool seen = false;
  for (int y = 0; y < rgba->h; ++y)
    if (!rowOfOneColour(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, rgba->w, seen, rgb)) return false;
  return seen;
}

PictureDecoder::Job::~Job() { SDL_FreeSurface(surface); }

namespace {

bool isBigPictureShownSmaller(long width, long height, float scale) {
  return scale > 0 && scale < 1 && width * height > kBigPicturePixels;
}

// The size a big picture is scaled down to.
int shrunk(int side, float scale) { return std::max(1, static_cast<int>(std::ceil(static_cast<float>(side) * scale))); }

// A big picture shown at `scale` below 1, scaled smoothly to that size in ARGB8888.
SDL_Surface* scaledForScreen(SDL_Surface* s, float scale) {
  if (!s || !isBigPictureShownSmaller(s->w, s->h, scale)) return s;
  SDL_Surface* smaller =
      SDL_CreateRGBSurfaceWithFormat(0, shrunk(s->w, scale), shrunk(s->h, scale), 32, SDL_PIXELFORMAT_RGBA32);
  if (!smaller || SDL_SoftStretchLinear(s, nullptr, smaller, nullptr) != 0) {
    SDL_FreeSurface(smaller);
    return s;  // drawn from the whole picture instead
  }
  // The whole picture goes first: it is by far the biggest of the three at once.
  SDL_FreeSurface(s);
  SDL_Surface* out = SDL_ConvertSurfaceFormat(smaller, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!out) return smaller;
  SDL_FreeSurface(smaller);
  return out;
}

// libpng reports through these; an error leaves by the jump its read set up.
struct PngRead {
  const std::string* bytes = nullptr;
  std::size_t at = 0;
  const std::atomic<bool>* stop = nullptr;
  int warnings = 0;
  std::string error;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (read->stop && read->stop->load(std::memory_order_relaxed)) png_error(png, "stopped");
  // Failing here, rather than handing back fewer bytes, is what keeps a damaged chunk
  // from being read again and again.
  if (read->bytes->size() - read->at < n) png_error(png, "the file ends early");
  std::memcpy(out, read->bytes->data() + read->at, n);
  read->at += n;
}

void pngFailed(png_structp png, png_const_charp message) {
  static_cast<PngRead*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

// Warnings go nowhere (the file's one warning is the game's own, if it fails); a file
// that draws more than a few is taken to be damaged, whatever libpng makes of it.
void pngWarned(png_structp png, png_const_charp message) {
  if (++static_cast<PngRead*>(png_get_error_ptr(png))->warnings > 16)
    png_error(png, (std::string("the decoder keeps warning: ") + message).c_str());
}

// One libpng read of a picture file's bytes, and everything the jump back out of it may
// meet, on the heap: each decoder sets its jump, then calls start().
struct PngDecode {
  PngRead read;
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Surface* out = nullptr;
  int width = 0, height = 0;

  PngDecode(const std::string& bytes, const std::atomic<bool>* stop) {
    read.bytes = &bytes;
    read.stop = stop;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, &pngFailed, &pngWarned);
    if (png) info = png_create_info_struct(png);
  }
  ~PngDecode() {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    SDL_FreeSurface(out);
  }
  PngDecode(const PngDecode&) = delete;
  PngDecode& operator=(const PngDecode&) = delete;

  bool ready() const { return info != nullptr; }
  bool stopped() const { return read.stop && read.stop->load(std::memory_order_relaxed); }

  // Reads the header and asks for 8-bit RGBA rows, whatever the file holds.
  void start() {
    png_set_read_fn(png, &read, &readPngBytes);
    png_set_user_limits(png, AssetLimits::kPictureSide, AssetLimits::kPictureSide);
    // What libpng would call a small fault and pass over (more image data than the
    // pixels need, a damaged side chunk) is a damaged file here.
    png_set_benign_errors(png, 0);
#ifdef PNG_HANDLE_AS_UNKNOWN_SUPPORTED
    // Text, colour profiles and the like are passed over unread: nothing here shows them.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
#endif
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    width = static_cast<int>(png_get_image_width(png, info));
    height = static_cast<int>(png_get_image_height(png, info));
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) png_error(png, "not RGBA once read");
  }

  // The next row, or the jump out once the decoder is asked to stop.
  void readRow(png_byte* row) {
    if (stopped()) png_error(png, "stopped");
    png_read_row(png, row, nullptr);
  }

  // The picture made, handed over.
  SDL_Surface* take() {
    SDL_Surface* s = out;
    out = nullptr;
    return s;
  }
};

// A PNG decoded whole into RGBA32, row by row (so that a decoder asked to stop does).
SDL_Surface* decodeWholePng(const std::string& bytes, const std::atomic<bool>* stop, std::string& why) {
  auto work = std::make_unique<PngDecode>(bytes, stop);
  PngDecode* const d = work.get();
  if (!d->ready()) {
    why = "no memory to decode it";
    return nullptr;
  }
  if (setjmp(png_jmpbuf(d->png))) {
    why = d->read.error;
    return nullptr;
  }
  d->start();
  d->out = SDL_CreateRGBSurfaceWithFormat(0, d->width, d->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!d->out) png_error(d->png, "no memory for its pixels");
  const int passes = png_set_interlace_handling(d->png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < d->height; ++y) d->readRow(static_cast<png_byte*>(d->out->pixels) + y * d->out->pitch);
  // Reading the last row has checked that no image data is left over.
  return d->take();
}

// A big PNG decoded row by row straight into its screen-sized copy (bilinear, as
// SDL_SoftStretchLinear scales), so that its whole-sized pixels are never held: for the
// menu backdrop that is 6.6 MiB less at once at the default window's size. Null, with
// `why`, for what it does not read (an interlaced file) or cannot; the caller then
// decodes the whole picture.
SDL_Surface* decodeShrunkPng(const std::string& bytes, float scale, bool alphaOfOneColour,
                             const std::atomic<bool>* stop, std::string& why) {
  // Everything the jump back may meet lives here, on the heap, set before the jump is.
  struct Work : PngDecode {
    using PngDecode::PngDecode;
    std::vector<png_byte> rows[2];
    std::vector<int> x0, x1, fx;
    // Whether every pixel that shows has one colour, and which (RGB as read).
    bool oneColour = true;
    std::uint32_t colour = 0;
    bool colourSeen = false;
  };
  auto work = std::make_unique<Work>(bytes, stop);
  Work* const w = work.get();
  if (!w->ready()) {
    why = "no memory to decode it";
    return nullptr;
  }
  if (setjmp(png_jmpbuf(w->png))) {
    why = w->read.error;
    return nullptr;
  }
  w->start();
  if (png_get_interlace_type(w->png, w->info) != PNG_INTERLACE_NONE) png_error(w->png, "interlaced");
  const int sw = w->width, sh = w->height;
  const int dw = shrunk(sw, scale), dh = shrunk(sh, scale);
  w->out = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!w->out) png_error(w->png, "no memory for its screen-sized pixels");
  for (auto& row : w->rows) row.resize(static_cast<std::size_t>(sw) * 4);
  // Each output pixel's centre, back in the picture: the two columns (and rows) around
  // it and the weight of the second, in 256ths.
  auto around = [](int i, int from, int to, int& a, int& b, int& weight) {
    const double at = std::max(0.0, (i + 0.5) * from / to - 0.5);
    a = std::min(static_cast<int>(at), from - 1);
    b = std::min(a + 1, from - 1);
    weight = static_cast<int>((at - a) * 256 + 0.5);
  };
  w->x0.resize(dw), w->x1.resize(dw), w->fx.resize(dw);
  for (int x = 0; x < dw; ++x) around(x, sw, dw, w->x0[x], w->x1[x], w->fx[x]);
  int read = 0;  // rows read so far; row r is kept in rows[r % 2] until r + 2 is read
  for (int y = 0; y < dh; ++y) {
    int y0 = 0, y1 = 0, fy = 0;
    around(y, sh, dh, y0, y1, fy);
    while (read <= y1) {
      png_byte* row = w->rows[read % 2].data();
      w->readRow(row);
      if (w->oneColour) w->oneColour = rowOfOneColour(row, sw, w->colourSeen, w->colour);
      ++read;
    }
    const png_byte* top = w->rows[y0 % 2].data();
    const png_byte* bottom = w->rows[y1 % 2].data();
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(w->out->pixels) + y * w->out->pitch);
    for (int x = 0; x < dw; ++x) {
      const int a = w->x0[x] * 4, b = w->x1[x] * 4, fx = w->fx[x];
      int channel[4];
      for (int c = 0; c < 4; ++c) {
        const int upper = top[a + c] * (256 - fx) + top[b + c] * fx;
        const int lower = bottom[a + c] * (256 - fx) + bottom[b + c] * fx;
        channel[c] = (upper * (256 - fy) + lower * fy + (1 << 15)) >> 16;
      }
      out[x] = static_cast<Uint32>(channel[3]) << 24 | static_cast<Uint32>(channel[0]) << 16 |
               static_cast<Uint32>(channel[1]) << 8 | static_cast<Uint32>(channel[2]);
    }
  }
  // The rest of the file (its end, or rows below the last one used) is not needed.
  SDL_Surface* out = w->take();
  return w->oneColour && alphaOfOneColour ? asAlphaOfOneColour(out, w->colour) : out;
}

}  // namespace

SDL_Surface* decodePicture(const std::string& bytes, std::string& why) { return decodeWholePng(bytes, nullptr, why); }

void PictureDecoder::Job::run(const std::atomic<bool>* stop) {
  std::string failure;
  SDL_Surface* s = nullptr;
  int width = 0, height = 0;
  if (readPngSize(bytes, width, height) && isBigPictureShownSmaller(width, height, scale))
    s = decodeShrunkPng(bytes, scale, alphaOfOneColour, stop, failure);
  if (!s && !(stop && stop->load())) s = scaledForScreen(decodeWholePng(bytes, stop, failure), scale);
  const std::lock_guard<std::mutex> lock(mutex);
  if (!s && stop && stop->load()) {
    // Given back whole, for whoever needs it after the decoder has gone.
    state = State::Queued;
  } else {
    std::string().swap(bytes);
    surface = s;
    why = std::move(failure);
    state = State::Done;
  }
  finished.notify_all();
}

SDL_Surface* PictureDecoder::Job::take(std::string& failure) {
  std::unique_lock<std::mutex> lock(mutex);
  while (state != State::Done) {
    if (state == State::Queued) {
      state = State::Running;
      lock.unlock();
      run(nullptr);
      lock.lock();
    } else {
      finished.wait(lock);
    }
  }
  SDL_Surface* s = surface;
  surface = nullptr;
  failure = s ? std::string() : (why.empty() ? std::string("taken") : why);
  return s;
}

PictureDecoder::PictureDecoder(int threads, bool alphaOfOneColour) : alphaOfOneColour_(alphaOfOneColour) {
  for (int i = 0; i < threads; ++i)
    if (SDL_Thread* t = SDL_CreateThread(&PictureDecoder::run, "zuka-pictures", this)) threads_.push_back(t);
  // With no thread at all, each picture is decoded by runQueued() or whoever first needs it.
}

int PictureDecoder::run(void* self) {
  static_cast<PictureDecoder*>(self)->work();
  return 0;
}

PictureDecoder::~PictureDecoder() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // A decode under way ends at its next row or read, whatever the picture.
  stop_.store(true);
  wake_.notify_all();
  for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::string bytes, float scale) {
  auto job = std::make_shared<Job>(std::move(bytes), scale, alphaOfOneColour_);
  int width = 0, height = 0;
  if (readPngSize(job->bytes, width, height)) job->pixels = static_cast<double>(width) * height;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::nextQueued() {
  while (!queue_.empty()) {
    std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    const std::lock_guard<std::mutex> jobLock(job->mutex);
    if (job->state == Job::State::Queued) return job;  // else its texture took it over
  }
  return nullptr;
}

void PictureDecoder::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = nextQueued();
      if (!job) continue;
    }
    {
      const std::lock_guard<std::mutex> lock(job->mutex);
      if (job->state != Job::State::Queued) continue;  // taken over meanwhile
      job->state = Job::State::Running;
    }
    job->run(&stop_);
  }
}

bool PictureDecoder::runQueued(double seconds, bool atLeastOne) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point began = Clock::now();
  for (bool first = true;; first = false) {
    std::shared_ptr<Job> job;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      job = nextQueued();
      if (!job) return false;
      const double spent = std::chrono::duration<double>(Clock::now() - began).count();
      if (!(first && atLeastOne) && spent + job->pixels * secondsPerPixel_ > seconds) {
        queue_.push_front(std::move(job));
        return true;
      }
    }
    {
      const std::lock_guard<std::mutex> lock(job->mutex);
      if (job->state != Job::State::Queued) continue;
      job->state = Job::State::Running;
    }
    const Clock::time_point start = Clock::now();
    job->run(nullptr);
    if (job->pixels > 0) {
      const double took = std::chrono::duration<double>(Clock::now() - start).count();
      // The next estimate leans on the latest jobs: a page's pictures differ in kind.
      secondsPerPixel_ = 0.5 * secondsPerPixel_ + 0.5 * took / job->pixels;
    }
  }
}

}  // namespace zuka
