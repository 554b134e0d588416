/*
 * Builds a self-running scene of a gradient, four card backs, a spinning star and a pulsing title,
 * then lets touches change it. init() creates the nodes and keeps plain pointers to the star and
 * the label, which onTouchesBegan() and writeState() use without a null check, so init() has to
 * run first.
 */
#include "app/DemoScene.h"

#include "platform/core/Action.h"
#include "platform/core/Json.h"

namespace zuka {

DemoScene::DemoScene(SceneContext& ctx) : Layer(ctx.director.visibleSize()), ctx_(ctx) {}

bool DemoScene::init() {
  enableTouches();
  const Size view = contentSize();
  const Vec2 centre{view.width / 2, view.height / 2};
  addChild(
      std::make_unique<GradientLayer>(Color4B{187, 225, 227, 255}, Color4B{187, 255, 227, 255}, Vec2{0, -1}, view));

  Assets& assets = ctx_.services.assets;
  const char* backs[] = {"tyl_karty1.png", "tyl_karty2.png", "tyl_karty3.png", "tyl_karty4.png"};
  for (int i = 0; i < 4; ++i) {
    Sprite* card = addChild(std::make_unique<Sprite>(assets.texture(backs[i])), 1);
    card->setPosition(centre.x - 225 + 150 * static_cast<float>(i), centre.y - 200);
    card->setScale(0.8f);
    // The two delays add up to 1.2 s for each card, so all four loops last 1.5 s and the ripple
    // keeps its phase. Card 2 waits 0.6 s, turns for 0.3 s, then waits 0.6 s.
    card->runAction(
        act::repeatForever(act::sequence(act::delay(0.3 * i), act::easeIn(2, act::scaleTo(0.15, 0, 0.8f)),
                                         act::easeOut(2, act::scaleTo(0.15, 0.8f, 0.8f)), act::delay(1.2 - 0.3 * i))));
  }

  star_ = addChild(std::make_unique<Sprite>(ctx_.frames.frame("star.png")), 2);
  star_->setPosition(centre.x, centre.y + 150);
  // The fallback equals the first colour Application puts in the list, so the star looks the same
  // before the list is filled.
  star_->setColor(ctx_.values.col_star.empty() ? Color3B{247, 207, 13} : ctx_.values.col_star[0]);
  star_->runAction(act::repeatForever(act::rotateBy(4, 360)));

  label_ = addChild(std::make_unique<Label>(assets, "alamakota.ttf", 52, "Zuka"), 2);
  label_->setColor({0, 0, 0});
  label_->setPosition(centre.x, view.height - 150);
  label_->runAction(act::repeatForever(
      act::sequence(act::easeOut(2, act::scaleTo(0.5, 1.2f)), act::easeIn(2, act::scaleTo(0.5, 1.0f)))));
  return true;
}

void DemoScene::onTouchesBegan(const Touches& touches) {
  ++touches_;
  const Vec2 p = convertToNodeSpace(touches.back().location);
  star_->runAction(act::elasticOut(0.3f, act::moveTo(0.8, p)));
  label_->setText("Zuka " + std::to_string(touches_));
  ctx_.services.audio.playEffect("click_fingers.mp3");
}

void DemoScene::writeState(JsonWriter& w) const {
  w.beginObject()
      .field("touches", touches_)
      .field("star", star_->position())
      .field("label", label_->text())
      .endObject();
}

}  // namespace zuka
