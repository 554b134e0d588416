/*
 * Packs both halves and the optional callback into one Sequence on the shown side, so the hidden
 * side cannot widen before the callback has run.
 */
#include "widgets/CardFlip.h"

#include <utility>
#include <vector>

namespace zuka {

namespace {
constexpr float kEaseRate = 2;
}  // namespace

void CardFlip::run(Node& shown, Node& hidden, std::function<void()> atMiddle) const {
  const double half = seconds_ / 2;
  std::vector<ActionPtr> steps;
  // Only the width goes to zero; the height stays at the card's scale.
  steps.push_back(act::easeIn(kEaseRate, act::scaleTo(half, 0, scale_)));
  if (atMiddle) steps.push_back(act::call(std::move(atMiddle)));
  steps.push_back(act::targeted(hidden, act::easeOut(kEaseRate, act::scaleTo(half, scale_, scale_))));
  shown.runAction(std::make_unique<Sequence>(std::move(steps)));
}

}  // namespace zuka
