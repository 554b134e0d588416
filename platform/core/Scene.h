#pragma once
// A scene is the root of one screen's graph. It owns the screen's scheduler and routes
// input to the layers and widgets in it that asked for it. Each screen of the game is
// one Layer subclass placed alone in a new scene.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TouchTarget.h"

namespace zuka {

class JsonWriter;

// A plain layer: a node the size of the visible area, placed by its lower-left corner.
class Layer : public Node {
 public:
  explicit Layer(Size size);
  const char* className() const override { return "Layer"; }

  // Builds the screen once it stands in its scene; false discards the layer.
  virtual bool init() { return true; }

  // Touch and key handlers; they receive nothing until enabled. All touches of one
  // event arrive together.
  virtual void onTouchesBegan(const Touches&) {}
  virtual void onTouchesMoved(const Touches&) {}
  virtual void onTouchesEnded(const Touches&) {}
  virtual void onTouchesCancelled(const Touches&) {}
  virtual void onKeyReleased(Key) {}

  // Registers this layer with its scene; call once the layer is in the scene.
  void enableTouches();
  void enableKeys();

  // What a player may touch on this screen now, in its reading order (TouchTarget): the
  // keyboard focus moves among these. Asked for often, even every frame; it must not
  // change the screen. Only shown elements belong in it.
  virtual void touchTargets(TouchTargets& /*out*/) const {}
  // The keyboard focus came to `target`, one of this screen's: a screen may bring it
  // wholly into view (a strip scrolls to show its button).
  virtual void focusArrived(const TouchTarget& /*target*/) {}
  // False while the screen still plays out what a touch began (a card turning and what
  // follows it, a frame gliding) and a player would wait before touching it again.
  virtual bool isSettled() const { return true; }

  // The screen's own fields for the headless runner's `dump`; `key` names the object
  // they go under (empty: the screen has nothing to show).
  virtual std::string stateKey() const { return {}; }
  virtual void writeState(JsonWriter&) const {}
};

class ColorLayer : public Layer {
 public:
  ColorLayer(Color4B color, Size size);
  const char* className() const override { return "ColorLayer"; }
  void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const override;

 private:
  std::uint8_t alpha_;
};

// Two colours blended along a direction; (0, -1) puts `from` at the top.
class GradientLayer : public Layer {
 public:
  GradientLayer(Color4B from, Color4B to, Vec2 direction, Size size);
  const char* className() const override { return "GradientLayer"; }
  void draw(DrawList& list, const AffineTransform& world, std::uint8_t opacity) const override;

 private:
  Color4B from_, to_;
  Vec2 direction_;
};

// A widget that takes a touch for itself when the touch begins on it (a slider's
// knob); the layers of the scene then do not see that touch.
class TouchClaimer {
 public:
  virtual ~TouchClaimer() = default;
  virtual bool claimTouch(const Touch& touch) = 0;
  virtual void claimedTouchMoved(const Touch& touch) = 0;
  virtual void claimedTouchEnded(const Touch& touch, bool cancelled) = 0;
  virtual Node& claimerNode() = 0;
};

class Scene : public Node {
 public:
  Scene() = default;
  ~Scene() override;
  const char* className() const override { return "Scene"; }

  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }
  // The class name of the screen layer this scene holds (for traces).
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // The screen layer, if any: the first child that is a Layer.
  Layer* screen() const;

  void registerTouchLayer(Layer& layer);
  void registerKeyLayer(Layer& layer);
  void registerClaimer(TouchClaimer& claimer);

  void dispatchTouches(TouchPhase phase, const Touches& touches);
  void dispatchKeyReleased(Key key);
  // How many touches widgets of this scene hold now.
  std::size_t claimedTouches() const { return claimed_.size(); }

  // One frame: actions first (those that existed when it began), then call-backs.
  void update(double dt);
  // Seconds of frames this scene has run, the clock of its actions and call-backs: it
  // stands still before the scene first runs and while the game is in the background.
  double time() const { return time_; }

 private:
  bool inThisScene(Node& n);

  Scheduler scheduler_;
  std::string name_;
  std::vector<Layer*> touchLayers_;
  std::vector<Layer*> keyLayers_;
  std::vector<TouchClaimer*> claimers_;
  std::vector<std::pair<int, TouchClaimer*>> claimed_;
  std::vector<Node*> walk_;
  std::vector<std::size_t> walkCounts_;
  double time_ = 0;
};

// A new scene holding one screen layer of type L, built in place.
template <class L, class... Args>
std::unique_ptr<Scene> makeScreen(Args&&... args) {
  auto scene = std::make_unique<Scene>();
  L* layer = scene->addChild(std::make_unique<L>(std::forward<Args>(args)...));
  scene->setName(layer->className());
  if (!layer->init()) layer->removeFromParent();
  return scene;
}

}  // namespace zuka
