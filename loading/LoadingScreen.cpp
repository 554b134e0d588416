/*
 * Builds a star with a ball and seven letters under it, then plays them through a timeline of
 * actions. init places the sprites, hides the ball and letters at scale 0, schedules the language
 * load at 3.5 s and calls playAnim last, since the flight paths are computed from the places set
 * before. playAnim strings flights, pops and pauses into one sequence on the ball, and its
 * call-backs start short side actions on the ball and the letters. The durations add up to 0.5 +
 * 0.27 + 0.27 + 0.33 + 0.2 + 0.64 + 1.1 + 2 = 5.31 s, when gotoHome runs. Changing one of them
 * shifts everything after it.
 */
#include "loading/LoadingScreen.h"

#include <cassert>

#include "globals/StoredKeys.h"
#include "platform/core/Action.h"
#include "platform/core/Json.h"

namespace zuka {

namespace {
constexpr const char* kStarFrame = "star.png";
constexpr const char* kBallFrame = "anim_pilka.png";
// In reading order, so letter k takes entry k - 1.
constexpr std::array<const char*, LoadingScreen::kLetterCount> kLetterFrames = {
    "anim_t.png", "anim_o.png", "anim_v.png", "anim_i.png", "anim_m.png", "anim_e.png", "anim_k.png"};
constexpr const char* kJingle = "tovimek_czolowka.mp3";
constexpr const char* kMenuMusic = "blues_tovimek2long.mp3";

// Places in the logo star's space.
constexpr Vec2 kBallStart{-290.9259f, 24.775574f};
constexpr float kLastLetterX = 232.88892f;
constexpr float kLettersBaseY = -273;
// Neighbouring letters' centres stand 1.1 times the sum of their half-widths apart.
constexpr float kLetterSpacing = 0.55f;

// playAnim's landing height of 0.1 times the ball's height is half of this value, so the two must
// change together.
constexpr float kFlyingScale = 0.2f;
}  // namespace

LoadingScreen::LoadingScreen(SceneContext& ctx) : Layer(ctx.director.visibleSize()), ctx_(ctx) {}

// The parent owns the new sprite; the returned pointer is only a view of it and lasts as long as
// the sprite stays in the tree.
Sprite* LoadingScreen::addFrameSprite(Node& parent, const char* frameName) {
  auto* sprite = parent.addChild(std::make_unique<Sprite>(ctx_.frames.frame(frameName)));
  sprite->setName(frameName);
  return sprite;
}

Sprite& LoadingScreen::letter(int k) const {
  // The check is gone when NDEBUG is defined. The entries are null until init has filled them.
  assert(k >= 1 && k <= kLetterCount && "LoadingScreen::letter: letters are numbered 1 to 7 from the left");
  return *letters_[k - 1];
}

bool LoadingScreen::init() {
  addChild(std::make_unique<ColorLayer>(Color4B{255, 255, 255, 255}, ctx_.director.visibleSize()));

  const LayoutValues& l = ctx_.values.layout;
  const Size screen = l.screenSize;
  // A square screen counts as landscape. The two axes scale separately: 1080 x 2340 gives 1080 /
  // 640 = 1.6875 across and 2340 / 1136 = about 2.06 up.
  const Size design = screen.width < screen.height ? Size{640, 1136} : Size{1136, 640};
  logoStar_ = addFrameSprite(*this, kStarFrame);
  logoStar_->setScale(screen.width / design.width, screen.height / design.height);
  logoStar_->setPosition(l.adapted(290, 668));

  ball_ = addFrameSprite(*logoStar_, kBallFrame);
  ball_->setPosition(kBallStart);
  ball_->setScale(0);

  // Placed from the right, since only the last letter's place is fixed.
  float x = kLastLetterX;
  // Width of the letter placed just before, to the right. With widths 44 for letter 7 and 46 for
  // letter 6, letter 6 stands 0.55 * (44 + 46) = 49.5 to the left: 232.889 - 49.5 = 183.389.
  float rightWidth = 0;
  for (int k = kLetterCount; k >= 1; --k) {
    Sprite* s = addFrameSprite(*logoStar_, kLetterFrames[k - 1]);
    const float width = s->contentSize().width;
    if (k < kLetterCount) x -= kLetterSpacing * (rightWidth + width);
    // Anchored at the bottom centre, x is the letter's middle and a growing vertical scale raises
    // its top while its foot stays on the base line.
    s->setAnchorPoint({0.5f, 0});
    s->setPosition(x, kLettersBaseY);
    letters_[k - 1] = s;
    rightWidth = width;
  }

  ballStartPosition_ = ball_->position();
  for (Sprite* s : letters_) s->setScale(0);

  // Done before playAnim, so that it cannot cut off the jingle, which starts 0.65 s into the
  // timeline.
  ctx_.services.audio.stopAllEffects();
  // 3.5 s falls in the still pause from 3.31 s to 5.31 s, so the language is in place before
  // gotoHome asks for the main menu.
  scene()->scheduler().scheduleOnce(
      this, "loadResouce", [this](float) { loadResouce(); }, 3.5);
  playAnim();
  return true;
}

void LoadingScreen::playAnim() {
  const Vec2 b = ballStartPosition_;
  const Vec2 p1 = letter(1).position(), p7 = letter(7).position(), p2 = letter(2).position(), p6 = letter(6).position(),
             p3 = letter(3).position();
  const float hb = ball_->contentSize().height;
  const float hs = logoStar_->contentSize().height;
  // Half the ball's height at its flying scale: the ball lands touching the base line.
  const float landing = 0.1f * hb;

  // Both control points of the first flight stand 70% of the way to letter 1. Their heights are
  // 1.5 and 0.5 times the drop above the base line: with the start at 24.8 and the base at -273,
  // about 174 and -124, so the ball rises before it falls.
  const float approachX = b.x + 0.7f * (p1.x - b.x);
  pathA_ = {{approachX, p1.y + 1.5f * (b.y - p1.y)}, {approachX, p1.y + 0.5f * (b.y - p1.y)}, {p1.x, p1.y + landing}};
  // controlY is a height in the star's space, not above the base line. For a star 150 high the
  // three arcs below use 600, 75 and -300; the last lies under the base line at -273, so that
  // flight dips.
  auto arc = [landing](Vec2 from, Vec2 to, float controlY) {
    return FlightPath{{from.x + 0.4f * (to.x - from.x), controlY},
                      {from.x + 0.8f * (to.x - from.x), controlY},
                      {to.x, to.y + landing}};
  };
  pathB_ = arc(p1, p7, 4 * hs);
  pathC_ = arc(p7, p2, 0.5f * hs);
  pathD_ = arc(p2, p6, -2 * hs);

  auto fly = [](double d, const FlightPath& p) { return act::bezierTo(d, p.control1, p.control2, p.end); };
  auto bump = [this] { return act::call([this] { bumpBall(); }); };
  // k is captured by value, and the letter is looked up when the call fires.
  auto pop = [this](int k) { return act::call([this, k] { animateLetter(letter(k)); }); };

  // A spawn lasts as long as its longest part, so the last one takes the 1.1 s of the spin, though
  // the ball has grown and moved into place after 0.8 s. The turns add up to 360 at letter 3, and
  // the final -1440 leaves the ball at -1080.
  ball_->runAction(act::sequence(
      act::delay(0.5),
      act::spawn(act::call([this] { playLoaderMusicAfterDelay(); }), act::scaleTo(0.27, kFlyingScale),
                 act::rotateBy(0.27, 360), fly(0.27, pathA_)),
      pop(1), act::spawn(bump(), act::rotateBy(0.27, 360), fly(0.27, pathB_)), pop(7),
      act::spawn(bump(), act::rotateBy(0.33, -360), fly(0.33, pathC_)), pop(2),
      act::spawn(bump(), act::rotateBy(0.2, 360), fly(0.2, pathD_)), pop(6), act::call([this] { animateLetters(); }),
      act::spawn(act::rotateBy(0.64, -360), act::moveTo(0.64, {p3.x, p3.y + landing})),
      act::call([this] { animateLetter2(letter(3)); }),
      act::spawn(act::easeOut(2.5f, act::rotateBy(1.1, -1440)), act::scaleTo(0.8, kBallFinalScale),
                 act::moveTo(0.8, {p3.x, p3.y + 0.5f * letter(3).contentSize().height + 0.57f * hb})),
      act::delay(2), act::call([this] { gotoHome(); })));
}

void LoadingScreen::playLoaderMusicAfterDelay() {
  ball_->runAction(act::sequence(act::delay(0.15), act::call([this] { playLoaderTovimekMusic(); })));
}

void LoadingScreen::playLoaderTovimekMusic() { ctx_.services.audio.playEffect(kJingle); }

void LoadingScreen::bumpBall() {
  // Runs beside the main sequence for 0.06 s, less than the shortest flight of 0.2 s, so the ball
  // is back at its flying scale well before the next landing.
  ball_->runAction(
      act::sequence(act::scaleTo(0.03, kFlyingScale, 0.1f), act::scaleTo(0.03, kFlyingScale, kFlyingScale)));
}

void LoadingScreen::animateLetter(Sprite& letter) {
  // The width jumps from 0 to full at once; only the height is left to grow.
  letter.setScale(1, 0.1f);
  const Vec2 jump{0, 0.5f * letter.contentSize().height};
  letter.runAction(act::spawn(
      act::scaleTo(kLetterPopTime, 1),
      act::sequence(act::moveBy(kLetterPopTime / 2, jump), act::moveBy(kLetterPopTime / 2, {-jump.x, -jump.y}))));
}

void LoadingScreen::animateLetter2(Sprite& letter) {
  letter.setScale(1, 0.1f);
  letter.runAction(act::scaleTo(kLetterPopTime, 1));
}

void LoadingScreen::animateLetters() {
  // Starting at 1.57 s, this pops letter 5 at 1.77 s and letter 4 at 1.77 + 0.3 = 2.07 s, both
  // while the ball rolls from letter 6 to letter 3.
  letter(5).runAction(act::sequence(act::delay(0.2), act::call([this] { animateLetter2(letter(5)); }),
                                    act::delay(kLetterPopTime), act::call([this] { animateLetter2(letter(4)); })));
}

void LoadingScreen::loadResouce() {
  loadStoredLanguage(ctx_.values, ctx_.services.store);
  languageLoaded_ = true;
}

void LoadingScreen::gotoHome() {
  // Only preloads; nothing here starts the music.
  ctx_.services.audio.preloadMusic(kMenuMusic);
  ctx_.director.replaceScene(ctx_.screens.mainMenu(), 0);
}

void LoadingScreen::writeState(JsonWriter& w) const {
  w.beginObject();
  w.key("letters").beginArray();
  for (const Sprite* s : letters_)
    w.beginObject().field("scaleX", s->scaleX()).field("scaleY", s->scaleY()).endObject();
  w.endArray();
  w.key("ball")
      .beginObject()
      .field("position", ball_->position())
      .field("scaleX", ball_->scaleX())
      .field("scaleY", ball_->scaleY())
      .field("rotation", ball_->rotation())
      .endObject();
  w.field("languageLoaded", languageLoaded_).endObject();
}

}  // namespace zuka
