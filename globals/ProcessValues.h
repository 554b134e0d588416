#pragma once
// The values that live for the whole process and carry what passes between screens:
// the chosen pairs and theme, the slice of the catalogue dealt last, the language and
// speech switch, the audio levels, the layout values fixed at launch, the star colours
// and what the main menu remembers between visits. The application object owns the
// one instance; scenes reach it through their context. Nothing here is stored.

#include <atomic>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

class JsonWriter;
class SpriteFrameCache;

// How the 640 x 1136 design meets the screen; computed once at launch.
struct LayoutValues {
  Size CurscreenSize{0, 0};
  Size deviceResolutionSize{640, 1136};
  float designResolutionScale = 0;
  float deviceResolutionScale = 0;
  Size screenSize{0, 0};
  Size ViewResolutionSize{640, 1136};
  float BackgroundScale = 1.0f;
  float GameLayerPositionX = 0;
  float GameLayerPositionY = 0;
  float LongdeviceScaleYDiff = 0;

  // A position of the reference frame stretched by the visible area, per axis.
  Vec2 adapted(float x, float y) const {
    return {x * ViewResolutionSize.width / screenSize.width, y * ViewResolutionSize.height / screenSize.height};
  }
};

struct ProcessValues {
  int currentPairsNumber = 2;
  int currentThemeNumber = 0;
  int sliceNumber = 0;
  std::string language = "english";
  bool speech = true;
  // The host's callbacks read the music level from their own thread.
  std::atomic<float> isMusicOn{1.0f};
  std::atomic<float> isSoundOn{1.0f};

  LayoutValues layout;
  // Pixels a design unit of the picture set chosen at launch for the frame: 1, 2 or 3.
  int pictureScale = 1;
  std::vector<Color3B> col_star;

  bool enterAnimationShowed = false;
  bool positionsSetted = false;
  Vec2 themeFrameLastPos;
  Vec2 pairsFrameLastPos;
  Vec2 pairsInnerBarLastPos;
  Vec2 themeInnerBarLastPos;

  SpriteFrameCache* spriteFrameCache = nullptr;

  // Every value by its name, for the headless runner's dumps.
  void writeJson(JsonWriter& w) const;
};

}  // namespace zuka
