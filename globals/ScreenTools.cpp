/*
 * Shared helpers for building and driving screens: they add named sprites, describe a node as a
 * touch target, animate a press and lock input. Sprites belong to the parent they are added to,
 * and callers get a plain pointer to them.
 */
#include "globals/ScreenTools.h"

#include <memory>
#include <utility>

#include "platform/core/Action.h"
#include "platform/core/Scene.h"

namespace zuka {

Sprite* addPicture(Node& parent, Assets& assets, const std::string& file, int zOrder) {
  auto* sprite = parent.addChild(std::make_unique<Sprite>(assets.texture(file)), zOrder);
  sprite->setName(file);
  return sprite;
}

Sprite* addPicture(Node& parent, Assets& assets, const std::string& file, Vec2 at, float scale, int zOrder) {
  Sprite* sprite = addPicture(parent, assets, file, zOrder);
  sprite->setScale(scale);
  sprite->setPosition(at);
  return sprite;
}

// The area and the touch point are worked out in world space at the time of the call, so a target
// goes stale once its node moves or is scaled.
TouchTarget targetAt(std::string name, const Node& node, bool enabled) {
  const Size s = node.contentSize();
  return {std::move(name),
          &node,
          transformRect({0, 0, s.width, s.height}, node.nodeToWorldTransform()),
          node.convertToWorldSpace({s.width * 0.5f, s.height * 0.5f}),
          enabled,
          std::nullopt};
}

void popButton(Node& button, Audio& audio) {
  // Any running action counts. A scale read halfway through a press, say 1.05, would otherwise
  // become the size the button settles at.
  if (button.numberOfRunningActions() > 0) return;
  audio.playEffect("common_menu_click.mp3");
  const float sx = button.scaleX(), sy = button.scaleY();
  button.runAction(act::sequence(act::scaleTo(0.2, 1.1f * sx, 1.1f * sy), act::scaleTo(0.2, sx, sy)));
}

void lockInputFor(Node& owner, Director& director, double seconds, std::function<void(float)> switchOn) {
  director.setInputEnabled(false);
  Scheduler& s = owner.scene()->scheduler();
  // Done even when `seconds` is 0 or less: a pending unlock is then dropped and input stays off
  // until other code enables it. Enabling is left to `switchOn`.
  s.unschedule(&owner, "setToucheOn");
  if (seconds > 0) s.scheduleOnce(&owner, "setToucheOn", std::move(switchOn), seconds);
}

}  // namespace zuka
