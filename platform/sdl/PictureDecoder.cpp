#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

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

SDL_Surface* decodePicture(const std::string& bytes, std::string& why) {
  SDL_Surface* s = IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG");
  if (s && s->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  if (!s) why = IMG_GetError();
  return s;
}

PictureDecoder::Job::~Job() { SDL_FreeSurface(surface); }

namespace {
// A big picture shown at `scale` below 1, scaled smoothly to that size in ARGB8888.
SDL_Surface* scaledForScreen(SDL_Surface* s, float scale) {
  if (!s || scale <= 0 || scale >= 1 || static_cast<long>(s->w) * s->h <= kBigPicturePixels) return s;
  const int w = std::max(1, static_cast<int>(std::ceil(static_cast<float>(s->w) * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(static_cast<float>(s->h) * scale)));
  SDL_Surface* smaller = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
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
}  // namespace

void PictureDecoder::Job::run() {
  std::string failure;
  SDL_Surface* s = scaledForScreen(decodePicture(bytes, failure), scale);
  std::string().swap(bytes);
  const std::lock_guard<std::mutex> lock(mutex);
  surface = s;
  why = std::move(failure);
  state = State::Done;
  finished.notify_all();
}

SDL_Surface* PictureDecoder::Job::take(std::string& failure) {
  std::unique_lock<std::mutex> lock(mutex);
  if (state == State::Queued) {
    state = State::Running;
    lock.unlock();
    run();
    lock.lock();
  }
  finished.wait(lock, [this] { return state == State::Done; });
  SDL_Surface* s = surface;
  surface = nullptr;
  failure = s ? std::string() : (why.empty() ? std::string("taken") : why);
  return s;
}

PictureDecoder::PictureDecoder(int threads) {
  for (int i = 0; i < threads; ++i)
    if (SDL_Thread* t = SDL_CreateThread(&PictureDecoder::run, "zuka-pictures", this)) threads_.push_back(t);
  // With no thread at all, every picture is decoded by whoever first needs it.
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
  wake_.notify_all();
  for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::string bytes, float scale) {
  auto job = std::make_shared<Job>(std::move(bytes), scale);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(job);
  }
  wake_.notify_one();
  return job;
}

void PictureDecoder::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    {
      std::unique_lock<std::mutex> lock(job->mutex);
      if (job->state != Job::State::Queued) continue;  // its texture took it over
      job->state = Job::State::Running;
    }
    job->run();
  }
}

}  // namespace zuka
