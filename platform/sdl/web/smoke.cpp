// A start-up check for the web libraries: it brings up SDL's video, opens a font and a picture from the preloaded
// file system and opens the mixer, then reports each step and exits non-zero at the first one that fails. It runs in
// a page (the canvas and the browser's audio) and in Node, where there is no canvas, so there it asks SDL for its
// dummy video driver and relies on smoke-node-env.js for a stand-in AudioContext: what it proves there is that the
// libraries link and start and that SDL's audio callback runs, not that anything is drawn or heard.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

namespace {

bool runningInNode() {
  return EM_ASM_INT({ return (typeof process == 'object' && typeof window == 'undefined') ? 1 : 0; }) != 0;
}

int fail(const char* step, const char* why) {
  std::printf("smoke: %s failed: %s\n", step, why);
  return 1;
}

}  // namespace

int main() {
  if (runningInNode()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    return fail("SDL_Init", SDL_GetError());
  }
  std::printf("smoke: SDL %d.%d.%d video driver %s\n", SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL,
              SDL_GetCurrentVideoDriver());

  SDL_Window* window = SDL_CreateWindow("smoke", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64, 0);
  if (window == nullptr) {
    return fail("SDL_CreateWindow", SDL_GetError());
  }

  if (TTF_Init() != 0) {
    return fail("TTF_Init", TTF_GetError());
  }
  TTF_Font* font = TTF_OpenFont("/smoke.ttf", 24);
  if (font == nullptr) {
    return fail("TTF_OpenFont", TTF_GetError());
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Zuka", SDL_Color{255, 255, 255, 255});
  if (text == nullptr) {
    return fail("TTF_RenderUTF8_Blended", TTF_GetError());
  }
  std::printf("smoke: text rendered %dx%d\n", text->w, text->h);

  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    return fail("IMG_Init", IMG_GetError());
  }
  SDL_Surface* picture = IMG_Load("/smoke.png");
  if (picture == nullptr) {
    return fail("IMG_Load", IMG_GetError());
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    return fail("SDL_ConvertSurfaceFormat", SDL_GetError());
  }
  // The first pixel of the picture is opaque red; anything else means the decoder did not really run.
  const auto* px = static_cast<const unsigned char*>(rgba->pixels);
  if (rgba->w != 2 || rgba->h != 2 || px[0] != 255 || px[1] != 0 || px[2] != 0 || px[3] != 255) {
    return fail("IMG_Load", "unexpected pixels");
  }
  std::printf("smoke: picture loaded %dx%d\n", rgba->w, rgba->h);

  const int mixFlags = Mix_Init(MIX_INIT_MP3);
  if ((mixFlags & MIX_INIT_MP3) == 0) {
    return fail("Mix_Init(MP3)", Mix_GetError());
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    return fail("Mix_OpenAudio", Mix_GetError());
  }
  // The mixer lists its music decoders only once the device is open.
  if (Mix_HasMusicDecoder("MP3") == SDL_FALSE) {
    return fail("Mix_HasMusicDecoder(MP3)", "no MP3 decoder built in");
  }
  std::printf("smoke: mixer open (%s), %d music decoders\n", SDL_GetCurrentAudioDriver(), Mix_GetNumMusicDecoders());
  if (runningInNode()) {
    const int frames = EM_ASM_INT({ return typeof smokePumpAudio == 'function' ? smokePumpAudio() : -1; });
    if (frames <= 0) {
      return fail("audio callback", frames < 0 ? "no audio processor was opened" : "the buffer was not filled");
    }
    std::printf("smoke: audio callback filled %d frames\n", frames);
  }

  Mix_CloseAudio();
  Mix_Quit();
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(picture);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  TTF_Quit();
  IMG_Quit();
  SDL_DestroyWindow(window);
  SDL_Quit();
  std::printf("smoke: ok\n");
  return 0;
}
