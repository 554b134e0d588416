#pragma once
// A layer that writes down every touch it is given, for tests of how touches travel:
// one line an event, "began 0@12" for id 0 at x = 12 (whole units), "cancelled 0@12 1@30"
// for two touches in one event. The lines go into a
// list the test keeps, which outlives the scene.

#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace zuka::testing {

class TouchLog : public Layer {
 public:
  explicit TouchLog(std::vector<std::string>* lines) : Layer({640, 1136}), lines_(lines) {}
  void onTouchesBegan(const Touches& t) override { note("began", t); }
  void onTouchesMoved(const Touches& t) override { note("moved", t); }
  void onTouchesEnded(const Touches& t) override { note("ended", t); }
  void onTouchesCancelled(const Touches& t) override { note("cancelled", t); }

  // A new scene holding only a log, its touches enabled.
  static std::unique_ptr<Scene> scene(std::vector<std::string>* lines) {
    auto s = std::make_unique<Scene>();
    s->addChild(std::make_unique<TouchLog>(lines))->enableTouches();
    return s;
  }

 private:
  void note(const char* phase, const Touches& t) {
    std::string line = phase;
    for (const Touch& touch : t)
      line += " " + std::to_string(touch.id) + "@" + std::to_string(static_cast<int>(touch.location.x));
    lines_->push_back(line);
  }
  std::vector<std::string>* lines_;
};

}  // namespace zuka::testing
