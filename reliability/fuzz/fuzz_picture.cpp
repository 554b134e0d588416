// Any bytes as a picture file: refused with a reason, or decoded to pixels or a reason;
// never a crash, and never a decode without end (the fuzzer's timeout).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdl/AssetFile.h"
#include "platform/sdl/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (!zuka::pictureProblem(bytes).empty()) return 0;
  std::string why;
  SDL_Surface* s = zuka::decodePicture(bytes, why);
  if (!s && why.empty()) __builtin_trap();  // a failure must say why
  SDL_FreeSurface(s);
  return 0;
}
