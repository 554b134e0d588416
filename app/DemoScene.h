#pragma once
// A small scene that shows the engine at work (sprites and a label running actions);
// it stands first in the launch sequence until the game's own screens take over.
// A touch sends the star to where the finger is.

#include "globals/SceneContext.h"
#include "platform/core/Label.h"
#include "platform/core/Sprite.h"

namespace zuka {

class DemoScene : public Layer {
 public:
  explicit DemoScene(SceneContext& ctx);
  const char* className() const override { return "DemoScene"; }
  bool init() override;

  void onTouchesBegan(const Touches& touches) override;
  std::string stateKey() const override { return "demo"; }
  void writeState(JsonWriter& w) const override;

 private:
  SceneContext& ctx_;
  Sprite* star_ = nullptr;
  Label* label_ = nullptr;
  int touches_ = 0;
};

}  // namespace zuka
