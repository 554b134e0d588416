/*
 * Adds three star sprites to a parent and starts each on its own random flight. All draws come
 * from the shared random source, so their number and order decide what later users of that source
 * get.
 */
#include "globals/StarBurst.h"

#include "platform/core/Action.h"
#include "platform/core/Sprite.h"

namespace zuka {

void burstStars(Node& parent, Vec2 from, SceneContext& ctx) {
  RandomSource& random = ctx.services.random;
  const auto& colours = ctx.values.col_star;
  // Gives `base` up to `base + range - 1`: draw(320, 160) lies in 160 to 479.
  auto draw = [&random](unsigned range, unsigned base) { return static_cast<float>(random.next() % range + base); };
  for (int i = 0; i < 3; ++i) {
    auto* star = parent.addChild(std::make_unique<Sprite>(ctx.services.assets.texture("star.png")), 100);
    // With no colours the star keeps its own and one draw fewer is made; the check also prevents a
    // remainder by zero.
    if (!colours.empty()) star->setColor(colours[random.next() % colours.size()]);
    star->setPosition(from);
    // Named variables fix the order of the draws, which function arguments would leave
    // unspecified.
    const float x1 = draw(320, 160), y1 = draw(284, 568);
    const float x2 = draw(320, 160), y2 = draw(284, 795);
    const float x3 = draw(320, 160), y3 = draw(284, 1022);
    star->runAction(act::sequence(act::spawn(act::rotateBy(1.5, 720), act::bezierTo(1.5, {x1, y1}, {x2, y2}, {x3, y3}),
                                             act::easeOut(2, act::scaleTo(1.5, 0))),
                                  act::hide()));
  }
}

}  // namespace zuka
