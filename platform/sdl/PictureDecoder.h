#pragma once
// Internal to platform/sdl: reads and decodes picture files on threads of its own, so
// that a screen being built does not wait for its pictures' pixels. Each request is a
// Job; whoever needs the pixels waits for its job, and takes the decoding over itself if
// no thread has started it yet (so a job never waits on a decoder that is gone). Jobs
// may outlive the decoder. Requests and waits are made on the frame-loop thread. Where
// there are no threads (the browser's page), the frame loop decodes queued jobs in the
// time its frames leave (runQueued).

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zuka {

// A PNG file's pixel size from its header, or false when `bytes` is no PNG.
bool readPngSize(const std::string& bytes, int& width, int& height);

// Decodes a picture file's `bytes` (already through readAssetFile's checks, which the
// decoder relies on to end) into an RGBA32 surface, or null with `why` set. Its reads
// fail at the file's end, and libpng's warnings are not printed.
SDL_Surface* decodePicture(const std::string& bytes, std::string& why);

// Whether every pixel of an RGBA32 picture that shows (alpha above 0) is of one colour,
// and which (0xRRGGBB).
bool isOfOneColour(const SDL_Surface* rgba, std::uint32_t& rgb);

// A picture whose every visible pixel is of one colour `rgb`, given in 32 bits a pixel
// with alpha in the top byte, as one byte a pixel (its alpha) in INDEX8 with a table of
// that colour at each alpha: a quarter of the memory. Frees `pixels`, or gives them back
// if there is no memory for the copy. Its edges take that colour even where a scaling
// mixed in the colour of the transparent pixels around them.
SDL_Surface* asAlphaOfOneColour(SDL_Surface* pixels, std::uint32_t rgb);

// A picture of more pixels than this (a backdrop) is drawn from pixels scaled to the
// screen, by the renderer itself in software; a decoding thread scales it ahead.
inline constexpr long kBigPicturePixels = 1L << 20;

class PictureDecoder {
 public:
  struct Job {
    // `scale`: pixels of the screen per pixel of the picture; a big picture shown smaller
    // is scaled down to it (and comes in ARGB8888, as the renderer draws it, or, when all
    // of it is of one colour and `alpha` says so, as its alpha in INDEX8 with a table of
    // that colour). 0: never.
    Job(std::string b, float s, bool alpha) : bytes(std::move(b)), scale(s), alphaOfOneColour(alpha) {}
    ~Job();
    // The pixels, decoded here if no thread has begun; null with `why` on failure. The
    // caller takes the surface (the second call gets null with why "taken").
    SDL_Surface* take(std::string& why);

    std::string bytes;  // the file, freed once decoded
    const float scale;
    const bool alphaOfOneColour;
    double pixels = 0;  // the file's, from its header
    std::mutex mutex;
    std::condition_variable finished;
    enum class State { Queued, Running, Done } state = State::Queued;
    SDL_Surface* surface = nullptr;
    std::string why;
    // Running -> Done on the calling thread; the caller has set Running. Once `stop` is
    // set (null: never) it ends early and goes back to Queued, its bytes kept.
    void run(const std::atomic<bool>* stop);
  };

  // `alphaOfOneColour`: a big picture of one colour comes as its alpha, for a renderer
  // that draws it itself (a GPU takes it in full colour).
  explicit PictureDecoder(int threads, bool alphaOfOneColour = true);
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Decodes a picture file's `bytes`, which have passed readAssetFile's checks.
  std::shared_ptr<Job> decode(std::string bytes, float scale = 0);
  // Decodes queued jobs on the calling thread, oldest first, each only if it looks like
  // ending within `seconds` of the call (judged by its pixels at the rate the jobs before
  // it took); with `atLeastOne`, the first whatever its size. True while jobs are left.
  bool runQueued(double seconds, bool atLeastOne);

 private:
  void work();
  static int run(void* self);

  // The next queued job no one has taken over yet, taken off the queue; null if none.
  // The caller holds mutex_.
  std::shared_ptr<Job> nextQueued();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  const bool alphaOfOneColour_;
  double secondsPerPixel_ = 20e-9;  // as runQueued saw jobs go (a guess at first); its caller only
  bool stopping_ = false;
  std::atomic<bool> stop_{false};  // set as the decoder goes: running decodes end early
  // SDL's threads, not the standard library's: SDL frees what it keeps for each of its
  // threads (the text of its last error) when one ends.
  std::vector<SDL_Thread*> threads_;
};

}  // namespace zuka
