#pragma once
// The first screen of a run: the studio logo on white. A small ball bounces from letter
// to letter of the studio's name under the logo star, each letter popping up as the
// ball lands, to the studio jingle; the ball then comes to rest on top of a letter.
// Meanwhile the stored language is loaded, and after 5.31 s the screen hands over to
// the main menu. It takes no input and cannot be left early.
//
// Everything is driven by one sequence on the ball, built at creation; the letters' pops
// are actions on the letters themselves, started from that sequence's call-backs.

#include <array>

#include "globals/SceneContext.h"
#include "platform/core/Sprite.h"

namespace zuka {

class LoadingScreen : public Layer {
 public:
  // A cubic flight from wherever the ball stands, in the logo star's space.
  struct FlightPath {
    Vec2 control1, control2, end;
  };

  static constexpr int kLetterCount = 7;
  // How long a letter takes to pop up; also the pause between the last two middle letters.
  static constexpr double kLetterPopTime = 0.3;
  static constexpr float kBallFinalScale = 0.9f;

  explicit LoadingScreen(SceneContext& ctx);
  const char* className() const override { return "LoadingScreen"; }
  // Builds the logo, stops every playing effect, schedules loadResouce and starts playAnim.
  bool init() override;

  // Computes the four flight paths from the letters' places and starts the ball's
  // sequence, which ends in gotoHome; called once, by init.
  void playAnim();
  // Plays the jingle 0.15 s from now, on the ball's timeline beside its main sequence.
  void playLoaderMusicAfterDelay();
  void playLoaderTovimekMusic();
  // Squashes the ball for a moment as it lands; it returns to its flying scale of 0.2.
  void bumpBall();
  // Pops `letter` up from a flat line, jumping by half its height.
  void animateLetter(Sprite& letter);
  // Pops `letter` up from a flat line without a jump.
  void animateLetter2(Sprite& letter);
  // Pops letters 5 and 4 in turn, on letter 5's timeline.
  void animateLetters();
  // Makes the stored language (empty when none is stored) the process-wide one.
  void loadResouce();
  // Preloads the menu music and replaces this screen's scene at once by a main menu; the
  // screen is destroyed at the next frame boundary.
  void gotoHome();

  std::string stateKey() const override { return "loading"; }
  // Letters 1 to 7 with their scales, the ball's position, scale and turn, and whether
  // the language has been loaded.
  void writeState(JsonWriter& w) const override;

  Sprite* logoStar() const { return logoStar_; }
  Sprite* ball() const { return ball_; }
  // Letter `k` of the name, 1 to 7 from the left.
  Sprite& letter(int k) const;
  Vec2 ballStartPosition() const { return ballStartPosition_; }
  bool isLanguageLoaded() const { return languageLoaded_; }

 private:
  Sprite* addFrameSprite(Node& parent, const char* frameName);

  SceneContext& ctx_;
  Sprite* logoStar_ = nullptr;
  Sprite* ball_ = nullptr;
  std::array<Sprite*, kLetterCount> letters_{};  // letter 1 first
  Vec2 ballStartPosition_;
  FlightPath pathA_, pathB_, pathC_, pathD_;
  bool languageLoaded_ = false;
};

}  // namespace zuka
