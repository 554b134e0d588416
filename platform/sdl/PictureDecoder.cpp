#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace zuka {

bool readPngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 24> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), static_cast<std::streamsize>(h.size()))) return false;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[static_cast<std::size_t>(i)] != kSignature[i]) return false;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  auto big = [&](std::size_t at) {
    return static_cast<long>(h[at]) << 24 | static_cast<long>(h[at + 1]) << 16 | static_cast<long>(h[at + 2]) << 8 |
           static_cast<long>(h[at + 3]);
  };
  const long w = big(16), hh = big(20);
  // What a picture of the game can be; a bigger claim is left to the decoder to refuse.
  if (w <= 0 || hh <= 0 || w > 16384 || hh > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

SDL_Surface* decodePicture(const std::string& path, std::string& why) {
  SDL_Surface* s = IMG_Load(path.c_str());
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
  SDL_Surface* s = scaledForScreen(decodePicture(path, failure), scale);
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

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(const std::string& path, float scale) {
  auto job = std::make_shared<Job>(path, scale);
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
