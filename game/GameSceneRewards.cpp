// The game scene's rewards: the name of a found pair, shown and spoken; the stars that
// greet it; the praise word and the gift star at the end of a board.
#include <cstdio>

#include "cards/Theme.h"
#include "game/GameScene.h"
#include "globals/Language.h"
#include "platform/core/Action.h"
#include "widgets/StarBurst.h"

namespace zuka {

namespace {
// Fill colour (the inner star) and face colour (body, eyes and mouth) of the gift star.
constexpr std::pair<Color3B, Color3B> kBigStarColours[10] = {
    {{247, 207, 13}, {195, 23, 24}}, {{247, 147, 30}, {195, 23, 24}},  {{195, 23, 24}, {247, 207, 13}},
    {{212, 20, 90}, {247, 207, 13}}, {{237, 164, 227}, {212, 20, 90}}, {{177, 132, 183}, {247, 207, 13}},
    {{20, 105, 175}, {195, 23, 24}}, {{14, 204, 229}, {247, 207, 13}}, {{47, 209, 70}, {20, 105, 175}},
    {{48, 214, 185}, {212, 20, 90}},
};
}  // namespace

// Called through the board's newPair hook. The stars come for each pair, but voice and name depend
// on the speech setting, which playProperPairSound checks for itself.
void GameScene::newPair(int cardNumber) {
  showStars();
  playProperPairSound(board_.theme(), cardNumber);
  if (ctx_.values.speech) showProperLabel(board_.theme(), cardNumber);
}

std::string GameScene::getTextForThemeAndCardNumber(const Theme& theme, int cardNumber) const {
  const ObjectName* name = theme.objectName(cardNumber);
  // A number the theme has no object for gives an empty text.
  if (!name) return {};
  // The language holds a pointer to one member of ObjectName, so `->*` picks the Polish or the
  // English text without a branch here.
  return std::string(name->*languageFor(ctx_.values.language).objectName);
}

// The recording's suffix of the language the names are shown in, so that text and voice
// always agree, an unknown language reading and speaking English.
std::string GameScene::suffix() const { return languageFor(ctx_.values.language).suffix; }

void GameScene::playProperPairSound(const Theme& theme, int cardNumber) {
  if (!ctx_.values.speech) return;
  ctx_.services.audio.playEffect(theme.soundName(cardNumber, suffix()));
}

void GameScene::showProperLabel(const Theme& theme, int cardNumber) {
  // A name may still be showing from the last pair. Its animation lasts 0.2 + 2 + 0.2 = 2.4 s, and
  // its fade-out would hide the new name early if it were left running.
  nameLabel_->stopAllActions();
  nameLabel_->setOpacity(0);
  nameLabel_->setText(getTextForThemeAndCardNumber(theme, cardNumber));
  nameLabel_->runAction(act::sequence(act::fadeIn(0.2), act::delay(2), act::fadeOut(0.2)));
}

void GameScene::playFanfareSound() {
  // The remainder plus 1 lies in 1 to 6: a random 13 gives 13 % 6 + 1 = 2 and plays "good2" with
  // the language's suffix.
  const unsigned k = ctx_.services.random.next() % 6 + 1;
  ctx_.services.audio.playEffect("good" + std::to_string(k) + suffix() + ".mp3");
}

void GameScene::showStars() {
  StarBurst(ctx_.services.assets, ctx_.services.random, ctx_.values.col_star)
      .send(*gameLayer_, ctx_.values.layout.adapted(320, 568));
}

void GameScene::initBigStarColours() { bigStarColours_.assign(std::begin(kBigStarColours), std::end(kBigStarColours)); }

// Inner star, eyes and mouth are children of the body, so one action on the body moves, turns and
// scales the whole star. It does not take touches until smileTeddyBear makes it active.
void GameScene::addGiftStar() {
  Assets& assets = ctx_.services.assets;
  auto body = std::make_unique<Sprite>(assets.texture("gwiazda1.png"));
  Sprite* inner = body->addChild(std::make_unique<Sprite>(assets.texture("gwiazda2.png")));
  Sprite* eye1 = body->addChild(std::make_unique<Sprite>(assets.texture("gwiazda_3oko.png")));
  Sprite* eye2 = body->addChild(std::make_unique<Sprite>(assets.texture("gwiazda_3oko.png")));
  Sprite* mouth = body->addChild(std::make_unique<Sprite>(assets.texture("usta1.png")));
  const Size s = body->contentSize();
  inner->setPosition(0.5f * s.width, 0.5f * s.height);
  // Places are fractions of the body's size: on a body 200 wide the eyes stand at 84 and 116, 16
  // to each side of the middle.
  eye1->setPosition(0.42f * s.width, 0.55f * s.height);
  eye2->setPosition(0.58f * s.width, 0.55f * s.height);
  mouth->setPosition(0.5f * s.width, 0.4f * s.height);

  // An empty list would make the remainder below a division by zero.
  if (bigStarColours_.empty()) initBigStarColours();
  const std::size_t i = ctx_.services.random.next() % bigStarColours_.size();
  // The pair is copied out, so erasing its entry below leaves fill and face intact.
  const auto [fill, face] = bigStarColours_[i];
  body->setColor(face);
  eye1->setColor(face);
  eye2->setColor(face);
  mouth->setColor(face);
  inner->setColor(fill);
  bigStarColours_.erase(bigStarColours_.begin() + static_cast<std::ptrdiff_t>(i));

  giftStar_ = gameLayer_->addChild(std::move(body));
  giftStarEyes_[0] = eye1;
  giftStarEyes_[1] = eye2;
  const Size screen = ctx_.values.layout.screenSize;
  const Size reference = screen.width < screen.height ? Size{640, 1136} : Size{1136, 640};
  // A portrait screen of 768 x 1024 gives 768 * 320 / 640 = 384 and 1024 * 568 / 1136 = 512, its
  // centre.
  giftStarRestPosition_ = {screen.width * 320 / reference.width, screen.height * 568 / reference.height};
  giftStar_->setPosition(giftStarRestPosition_);
  giftStar_->setScale(0);
  ctx_.services.audio.playEffect("starAppears.mp3");
  // The star grows past its final size and settles back, 0.5 + 0.2 = 0.7 s in all, before it
  // starts to smile.
  giftStar_->runAction(
      act::sequence(act::scaleTo(0.5, 0.9f), act::scaleTo(0.2, 0.8f), act::call([this] { smileTeddyBear(); })));
}

void GameScene::smileTeddyBear() {
  // From here cardTouched sends touches to the star and no longer to the cards.
  isGiftStarActive_ = true;
  for (Sprite* eye : giftStarEyes_)
    eye->runAction(act::repeatForever(
        act::sequence(act::delay(0.5), act::call([this, eye] { blinkStarsEye(*eye); }), act::delay(1))));
  // The turns add up to -5 + 10 - 5 = 0, so the star ends upright after 0.8 s.
  giftStar_->runAction(act::sequence(act::rotateBy(0.2, -5), act::rotateBy(0.4, 10), act::rotateBy(0.2, -5)));
  // Left untouched, the star flies off by itself after 2 s.
  giftStar_->runAction(act::sequence(act::delay(2), act::call([this] { flyAwayWithStar(); })));
}

void GameScene::blinkStarsEye(Sprite& eye) {
  if (ctx_.services.random.next() % 10 == 1) return;  // one chance in ten not to blink
  // Only the height shrinks, to a tenth, and then returns. The 0.2 s this takes fits well within
  // the 1.5 s between two blinks.
  eye.runAction(act::sequence(act::scaleTo(0.1, 1, 0.1f), act::scaleTo(0.1, 1)));
}

void GameScene::flyAwayWithStar() {
  ctx_.services.audio.playEffect("starLaugh.mp3");
  // The shrinking ends after 1 s but the turn and the path take 1.5 s, and the next board is asked
  // for when the longest of them is done.
  giftStar_->runAction(act::sequence(act::spawn(act::scaleTo(1, 0.15f), act::rotateBy(1.5, 360),
                                                act::bezierTo(1.5, {512, 568}, {320, 908.8f}, {640, 1363.2f})),
                                     act::call([this] { enterNewLevelTheme(); })));
}

void GameScene::giftStarTouched(Vec2 point) {
  if (!isGiftStarActive_ || !giftStar_) return;
  // A rest position of 0, 0 stands for a star not yet placed.
  const bool atRest = giftStarRestPosition_ != Vec2{0, 0} && giftStar_->position() == giftStarRestPosition_;
  if (atRest && giftStar_->containsWorldPoint(point)) {
    // This also cancels the flight that smileTeddyBear has set for later, which would otherwise
    // start a second one and play the laugh again.
    giftStar_->stopAllActions();
    flyAwayWithStar();
  }
}

}  // namespace zuka
