#pragma once
// The settings screen: two volume sliders (sound effects and music), the choice between
// English and Polish, a speech toggle, and two ways out of the app (the studio's other
// games on the store, the privacy policy), each behind a hold-to-open gate so that a
// child's short tap never leaves the game. Every change is applied and stored at once;
// there is nothing to confirm. It always leads back to the main menu.
//
// The language buttons carry their state in two tagged children: the dimming overlay
// (kOverlayTag) shows on the language not chosen, the check mark (kCheckTag) on the
// chosen one. A new SettingScene is built for every visit; the scene graph owns every
// node and the screen keeps plain pointers to what it built.

#include <array>

#include "globals/Language.h"
#include "globals/SceneContext.h"
#include "platform/core/Label.h"
#include "platform/core/Slider.h"
#include "platform/core/Sprite.h"
#include "widgets/HoldGate.h"

namespace zuka {

class SettingScene : public Layer {
 public:
  static constexpr int kCheckTag = 1;
  static constexpr int kOverlayTag = 2;
  // holdTarget values: where a filled gate leads.
  static constexpr int kOtherGames = 1;
  static constexpr int kPrivacyPolicy = 3;
  // targetLevel value of the main menu, the only place goToLevel leads to.
  static constexpr int kMainMenuLevel = -1;

  explicit SettingScene(SceneContext& ctx);
  const char* className() const override { return "SettingScene"; }
  // Builds the whole screen and starts the per-frame slider check.
  bool init() override;

  // Runs the first test that holds for the last touch: back, English, Polish, speech,
  // store link, privacy policy. The sliders take their own touches before this.
  void onTouchesBegan(const Touches& touches) override;
  // Moving a finger changes nothing, not even a running gate.
  void onTouchesMoved(const Touches& touches) override;
  // Ends a running gate once any gate has been started.
  void onTouchesEnded(const Touches& touches) override;
  // The back key leads to the main menu; other keys do nothing.
  void onKeyReleased(Key key) override;

  // Shows the texts and button states of the current language, English for a value the
  // game does not know.
  void updateLangugeButton();
  // The per-frame slider check: a moved slider sets and stores its level, and the knobs
  // grow with the levels.
  void update(float dt);
  // Leaves for the main menu through a 0.4 s fade when targetLevel says so; does nothing
  // once this screen has asked to be replaced.
  void goToLevel();
  // Click sound and pulse; a button that is still running an action ignores the press.
  void buttonClickAction(Node& button);
  // Switches all input on; the argument is not used.
  void setToucheOn(float elapsed);

  // Builds the gate's picture with its five timer lights, hidden.
  void holdForTwoSecondsStuffCreate();
  // Starts the gate from its first light; the caller has set holdTarget and placed it.
  void holdForTwoSecondsStuffStart();
  // Cancels the gate and hides it; safe when nothing runs.
  void holdForTwoSecondsStuffStop();
  // The gate has filled: leaves for the page holdTarget names.
  void holdForTwoSecondsStuffComplte();

  // Top to bottom, with the way back last: "slider music", "slider sound" (each
  // stepped along its track), "polish" and "english" (the chosen one disabled),
  // "privacy", "store", "back". All are disabled once the screen is leaving.
  void touchTargets(TouchTargets& out) const override;

  std::string stateKey() const override { return "settings"; }
  void writeState(JsonWriter& w) const override;

  // The screen's parts as built, for tests and the bench to look at; the scene graph owns them.
  Slider* soundSlider() const { return soundSlider_; }
  Slider* musicSlider() const { return musicSlider_; }
  Label* voiceLabel() const { return voiceLabel_; }
  Label* musicLabel() const { return musicLabel_; }
  Label* languageLabel() const { return languageLabel_; }
  Sprite* englishButton() const { return englishButton_; }
  Label* englishCaption() const { return englishCaption_; }
  Sprite* polishButton() const { return polishButton_; }
  Label* polishCaption() const { return polishCaption_; }
  Sprite* speechToggle() const { return speechToggle_; }
  Sprite* speechCross() const { return speechCross_; }
  Sprite* privacyButton() const { return privacyButton_; }
  Node* panel() const { return panel_; }
  Label* panelTitle() const { return panelTitle_; }
  Label* storeLink() const { return storeLink_; }
  Sprite* backButton() const { return backButton_; }
  HoldGate* holdPicture() const { return holdGate_; }
  const TimerFills& timerFills() const { return holdGate_->fills(); }
  int holdTarget() const { return holdTarget_; }
  int targetLevel() const { return targetLevel_; }
  // True once this screen has asked to be replaced.
  bool isLeaving() const { return isLeaving_; }
  // How many timer lights are lit.
  int litFills() const { return holdGate_->litFills(); }

 private:
  // The build's elements, each as a row of the screen's table gives it.
  Sprite* addSprite(Node& parent, const std::string& file, Vec2 at = {}, float scale = 1, int zOrder = 0);
  // Black text in the screen's font, rendered once in its whole shape.
  Label* addLabel(Node& parent, const std::string& text, float pointSize, TextAlign align = TextAlign::Left,
                  float wrapWidth = 0, bool underline = false);
  // A 42-point label of a row of the screen, its left middle at `at`.
  Label* addRowLabel(const std::string& text, Vec2 at);
  // A volume slider of steps 0 to 8 showing `level`, at 0.75, with its icon frame to its left.
  Slider* addSlider(Vec2 at, float level, const char* iconFrame);
  // A language button of picture `file` at 0.8, with its dimming overlay (a copy of the
  // picture) and its check mark, both hidden, and its caption under it.
  Sprite* addLanguageButton(const char* file, const char* caption, Vec2 at, Vec2 overlayAt, Vec2 checkAt,
                            Label*& captionLabel);
  // The panel of our other games, `size` with its bottom centre at `at`: its title, four
  // icons and the store link.
  void addPanel(Size size, Vec2 at);
  // Switches all input off and back on after `seconds`, replacing a pending switch-on.
  void lockInput(double seconds);
  // Asks once for the main menu; later requests are dropped, since input comes back
  // before a fade ends and a second replacement would cut the first short.
  void leaveToMainMenu(double fadeSeconds);
  void chooseLanguage(Sprite& button, const char* language);
  // The panel's link in `language`: the store the deployment names, or our other games.
  std::string storeLinkText(const Language& language) const;
  void toggleSpeech();
  void sendOtherGamesEvent(const std::string& description);
  void checkSlider(const Slider& slider, std::atomic<float>& level, bool music);
  // Each knob at 0.6 times its picture at level 0, growing 0.05 a step.
  void sizeKnobs(float soundLevel, float musicLevel);

  SceneContext& ctx_;

  Sprite* backgroundPicture_ = nullptr;
  Label* voiceLabel_ = nullptr;
  Slider* soundSlider_ = nullptr;
  Label* musicLabel_ = nullptr;
  Slider* musicSlider_ = nullptr;
  Label* languageLabel_ = nullptr;
  struct LanguageButton {
    const Language* language = nullptr;
    Sprite* button = nullptr;
    Label* caption = nullptr;
  };
  // In the language table's order.
  std::array<LanguageButton, kLanguageCount> languageButtons_{};
  Sprite* englishButton_ = nullptr;
  Label* englishCaption_ = nullptr;
  Sprite* polishButton_ = nullptr;
  Label* polishCaption_ = nullptr;
  Sprite* speechToggle_ = nullptr;
  Sprite* speechCross_ = nullptr;
  Sprite* privacyButton_ = nullptr;
  Node* panel_ = nullptr;
  Label* panelTitle_ = nullptr;
  std::array<Sprite*, 4> panelIcons_{};
  Label* storeLink_ = nullptr;
  Sprite* backButton_ = nullptr;

  HoldGate* holdGate_ = nullptr;

  int holdTarget_ = 0;
  // The finger of the touch being handled; a gate it starts stops once it is lifted.
  GateFinger holdFinger_;
  int targetLevel_ = 0;
  bool isLeaving_ = false;
};

}  // namespace zuka
