/*
 * Gives each star its own action sequence, so all three fly at once and the call returns without
 * waiting for them.
 */
#include "widgets/StarBurst.h"

#include <memory>

#include "platform/core/Action.h"
#include "platform/core/Sprite.h"

namespace zuka {

void StarBurst::send(Node& parent, Vec2 from) const {
  // Yields base up to base + range - 1: draw(320, 160) gives 160 to 479.
  auto draw = [this](unsigned range, unsigned base) { return static_cast<float>(random_.next() % range + base); };
  for (int i = 0; i < 3; ++i) {
    auto* star = parent.addChild(std::make_unique<Sprite>(assets_.texture("star.png")), 100);
    // The check also keeps the remainder from dividing by zero.
    if (!colours_.empty()) star->setColor(colours_[random_.next() % colours_.size()]);
    star->setPosition(from);
    // Drawn in separate declarations, so a seeded source gives the same curves each time.
    const float x1 = draw(320, 160), y1 = draw(284, 568);
    const float x2 = draw(320, 160), y2 = draw(284, 795);
    const float x3 = draw(320, 160), y3 = draw(284, 1022);
    star->runAction(
        act::sequence(act::spawn(act::rotateBy(kSeconds, 720), act::bezierTo(kSeconds, {x1, y1}, {x2, y2}, {x3, y3}),
                                 act::easeOut(2, act::scaleTo(kSeconds, 0))),
                      act::hide()));
  }
}

}  // namespace zuka
