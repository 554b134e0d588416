// The menu's two choice strips: their buttons, and how taps, drags and releases move
// the selection frames and the scrolling inner bars. The pairs strip scrolls within
// bounds; the theme strip shares every move half and half and has none.

#include <cstdio>

#include "cards/Theme.h"
#include "menus/MainScene.h"
#include "platform/core/Action.h"

namespace zuka {

namespace {
constexpr const char* kChoiceSound = "click_fingers.mp3";
constexpr double kGlideSeconds = 0.3;
constexpr double kSnapSeconds = 0.1;
// The inner bars are as tall as the design.
constexpr float kInnerBarHeight = 1136;

float centreOf(const Sprite& s) { return MainScene::sceneY(s); }

// The button of a choice; none for a value no button offers, which play never makes.
template <class List>
const Sprite* buttonAt(const List& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index].button : nullptr;
}

// The choice follows the finger: the button of `buttons` under `point` (its own
// height, in `bar`'s space) becomes the choice, with a click. `numberOf` reads a
// button's choice.
template <class List, class Number>
void followFinger(const List& buttons, const Node& bar, Vec2 point, int& choice, Number numberOf, Audio& audio) {
  const float inBar = bar.convertToNodeSpace(point).y;
  for (const auto& b : buttons) {
    const float half = 0.5f * b.button->contentSize().height;
    const float at = b.button->position().y;
    if (at - half < inBar && inBar < at + half && numberOf(b) != choice) {
      choice = numberOf(b);
      audio.playEffect(kChoiceSound);
    }
  }
}
}  // namespace

void MainScene::addPairsButtons() {
  for (int i = 1; i <= 9; ++i) {
    Sprite* background = addSprite(*pairsInnerBar_, "wybor_il_par.png", 1);
    const auto fade = static_cast<std::uint8_t>(255 - 20 * i);
    background->setColor({255, fade, fade});
    const Size s = background->contentSize();

    char label[16];
    std::snprintf(label, sizeof label, "%dpar.png", 2 * i);
    addSprite(*background, label)->setPosition(0.5f * s.width, 0.5f * s.height);

    background->setPosition(0.6f * s.width, 1.1f * s.height * static_cast<float>(i - 1) + 0.5f * s.height);
    pairsButtons_.push_back({background, 2 * i});
    if (i == 1) firstPairsButton_ = background;
    if (i == 9) {
      lastPairsButton_ = background;
      // Brings the 2-pair button's centre under the frame.
      pairsInnerBar_->setPosition(pairsInnerBar_->position().x, pairsInnerBar_->position().y - 0.5f * s.height);
      pairsInnerBarMaxY_ = sceneY(*pairsInnerBar_);
    }
  }
}

void MainScene::addThemesButtons() {
  themesButtons_.clear();
  for (const Theme& theme : themes()) themesButtons_.push_back({theme.menuPicture, theme.number, nullptr});
  for (unsigned k = 0; k < themesButtons_.size(); ++k) {
    Sprite* button = addSprite(*themeInnerBar_, themesButtons_[k].title, 1);
    const Size s = button->contentSize();
    button->setPosition(0.6f * s.width, 1.1f * s.height * static_cast<float>(k));
    themesButtons_[k].button = button;
    if (k == 0) firstThemeButton_ = button;
  }
  lastThemeButton_ = themesButtons_.back().button;
}

void MainScene::pairsTap(Sprite& button, int pairsNumber) {
  const Sprite* chosen = buttonAt(pairsButtons_, ctx_.values.currentPairsNumber / 2 - 1);
  if (!chosen) return;
  const float d = centreOf(*chosen) - centreOf(button);
  const float y = sceneY(*pairsInnerBar_);
  const float top = ctx_.values.layout.ViewResolutionSize.height;
  const float lowest = top - kInnerBarHeight;
  const float highest = pairsInnerBarMaxY_;

  if ((d < 0 && y + kInnerBarHeight + d > top) || (d > 0 && y + d <= highest)) {
    pairsFrame_->runAction(act::moveBy(kGlideSeconds, {0, -0.3f * d}));
    pairsInnerBar_->runAction(act::moveBy(kGlideSeconds, {0, 0.7f * d}));
  } else if (d < 0) {
    // The strip stops at its lowest place; the frame covers the rest of the way.
    pairsFrame_->runAction(act::moveBy(kGlideSeconds, {0, -d - (y - lowest)}));
    pairsInnerBar_->runAction(act::moveTo(kGlideSeconds, {pairsInnerBar_->position().x, lowest}));
  } else {
    pairsFrame_->runAction(act::moveBy(kGlideSeconds, {0, (highest - y) - d}));
    pairsInnerBar_->runAction(act::moveTo(kGlideSeconds, {pairsInnerBar_->position().x, highest}));
  }
  ctx_.values.currentPairsNumber = pairsNumber;
  ctx_.services.audio.playEffect(kChoiceSound);
}

void MainScene::themeTap(Sprite& button, int themeNumber) {
  const Sprite* chosen = buttonAt(themesButtons_, ctx_.values.currentThemeNumber);
  if (!chosen) return;
  const float d = centreOf(*chosen) - centreOf(button);
  themeFrame_->runAction(act::moveBy(kGlideSeconds, {0, -0.5f * d}));
  themeInnerBar_->runAction(act::moveBy(kGlideSeconds, {0, 0.5f * d}));
  ctx_.values.currentThemeNumber = themeNumber;
  ctx_.services.audio.playEffect(kChoiceSound);
}

void MainScene::dragPairsFrame(Vec2 point) {
  const float yb = pairsInnerBar_->convertToNodeSpace(point).y;
  if (firstPairsButton_->position().y < yb && yb < lastPairsButton_->position().y) {
    const float d = pairsFrame_->position().y - point.y;
    pairsFrame_->setPosition(pairsFrame_->position().x, point.y);
    const float y = sceneY(*pairsInnerBar_);
    const float top = ctx_.values.layout.ViewResolutionSize.height;
    // The bound looks at the strip before the step, so one step may pass it.
    if ((d < 0 && y + kInnerBarHeight > top) || (d > 0 && y <= pairsInnerBarMaxY_))
      pairsInnerBar_->setPosition(pairsInnerBar_->position().x, pairsInnerBar_->position().y + 2 * d);
  }
  followFinger(
      pairsButtons_, *pairsInnerBar_, point, ctx_.values.currentPairsNumber,
      [](const pairsButtons_struct& b) { return b.pairsNumber; }, ctx_.services.audio);
}

void MainScene::dragThemeFrame(Vec2 point) {
  const float yb = themeInnerBar_->convertToNodeSpace(point).y;
  if (firstThemeButton_->position().y < yb && yb < lastThemeButton_->position().y) {
    const float d = themeFrame_->position().y - point.y;
    themeFrame_->setPosition(themeFrame_->position().x, point.y);
    themeInnerBar_->setPosition(themeInnerBar_->position().x, themeInnerBar_->position().y + d);
  }
  followFinger(
      themesButtons_, *themeInnerBar_, point, ctx_.values.currentThemeNumber,
      [](const themesButtonsSpriteTitles_struct& b) { return b.themeNumber; }, ctx_.services.audio);
}

void MainScene::snapDraggedFrame() {
  if (!draggedFrame_) return;
  if (draggedFrame_ == pairsFrame_) {
    const Sprite* chosen = buttonAt(pairsButtons_, ctx_.values.currentPairsNumber / 2 - 1);
    if (!chosen) return;
    const float e = pairsFrame_->position().y - centreOf(*chosen);
    pairsFrame_->runAction(act::moveBy(kSnapSeconds, {0, -e / 3}));
    pairsInnerBar_->runAction(act::moveBy(kSnapSeconds, {0, 2 * e / 3}));
  } else {
    const Sprite* chosen = buttonAt(themesButtons_, ctx_.values.currentThemeNumber);
    if (!chosen) return;
    const float e = themeFrame_->position().y - centreOf(*chosen);
    themeFrame_->runAction(act::moveBy(kSnapSeconds, {0, -e / 2}));
    themeInnerBar_->runAction(act::moveBy(kSnapSeconds, {0, e / 2}));
  }
}

}  // namespace zuka
