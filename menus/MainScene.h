#pragma once
// The main menu: the hub from which a game or the settings are opened. Two choice strips
// (widgets/ChoiceStrip) offer the number of pairs (2 to 18) and the picture theme, each
// with its frame over the choice; a pulsing play button starts a game and a settings
// button opens the settings. The first menu of a process plays a title intro before the
// strips slide in (MainSceneIntro.cpp), and may then ask the player to rate the app
// behind a hold-to-open gate (MainSceneRateus.cpp).
//
// The build is a list of the menu's elements and their places in the 640 x 1136
// reference frame; what is the menu's own is the routing of a touch (the popup first,
// then the strips, the frames, the buttons), when play and settings are taken, and what
// it keeps for the next menu. Everything it must remember between visits lives in the
// process-wide values; a new MainScene is built for every visit and never reused. The
// scene graph owns every node; the menu keeps plain pointers to what it built.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "globals/Language.h"
#include "globals/SceneContext.h"
#include "platform/core/Sprite.h"
#include "widgets/ChoiceStrip.h"
#include "widgets/HoldGate.h"

namespace zuka {

// One button of the pairs strip.
struct pairsButtons_struct {
  Sprite* button = nullptr;
  int pairsNumber = 0;
};

// One button of the theme strip; `button` stays empty until the button is made.
struct themesButtonsSpriteTitles_struct {
  std::string title;
  int themeNumber = 0;
  Sprite* button = nullptr;
};

class MainScene : public Layer {
 public:
  explicit MainScene(SceneContext& ctx);
  const char* className() const override { return "MainScene"; }
  // Every picture file a menu in `language` shows (its intro and rate-us popup included),
  // for reading them ahead of the first menu.
  static std::vector<std::string> pictureFiles(const Language& language = englishLanguage());
  // Builds the whole menu; starts the intro on the first visit of the process.
  bool init() override;

  // While the rate-us popup is shown only its buttons count; otherwise a tap on another
  // strip button chooses it, and the first of the frames, the intro's big play button,
  // play and settings under the touch acts.
  void onTouchesBegan(const Touches& touches) override;
  // A dragged frame follows the finger, unless the popup is shown or the menu leaves.
  void onTouchesMoved(const Touches& touches) override;
  // Stops a gate ever started; then, without the popup, a dragged frame snaps.
  void onTouchesEnded(const Touches& touches) override;
  // The back key closes the rate-us popup, as its close button does; otherwise the menu
  // neither closes nor changes on it.
  void onKeyReleased(Key key) override;

  // Click sound and pulse; a button that is still running an action ignores the press.
  void buttonClickAction(Sprite& button);
  // True when the scene point lies inside the sprite's box in its parent's space.
  bool isClickSprite(const Sprite& sprite, Vec2 point) const;
  // Slides the strips in; the rate-us check follows when they have arrived.
  void comeBackWithElements();

  // The rate-us popup's "rate" and "close" while it is shown, the focus pulled to close;
  // otherwise the intro's big "start" button while the intro runs, the strips' places
  // ("pairs N", "theme K"), "play", where the focus starts, and "settings". All are
  // disabled once the menu is leaving.
  void touchTargets(TouchTargets& out) const override;
  // A strip's button the focus comes to is scrolled into view.
  void focusArrived(const TouchTarget& target) override;
  // Not while a frame glides or snaps, nor while the strips slide in.
  bool isSettled() const override;

  std::string stateKey() const override { return "menu"; }
  void writeState(JsonWriter& w) const override;

  // The y of a node's position in scene coordinates.
  static float sceneY(const Node& node) { return ChoiceStrip::sceneY(node); }

  // The menu's parts as built, for tests and the bench to look at; the scene graph owns them.
  Node* buttonsLayer() const { return buttonsLayer_; }
  Node* titleLayer() const { return titleLayer_; }
  Node* pairsInnerBar() const { return &pairsStrip_->innerBar(); }
  Node* themeInnerBar() const { return &themeStrip_->innerBar(); }
  Sprite* pairsFrame() const { return &pairsStrip_->frame(); }
  Sprite* themeFrame() const { return &themeStrip_->frame(); }
  Sprite* playButton() const { return playButton_; }
  Sprite* settingsButton() const { return settingsButton_; }
  Sprite* enterPlayButton() const { return enterPlayButton_; }
  Sprite* menuStar() const { return menuStar_; }
  Sprite* draggedFrame() const { return draggedFrame_ ? &draggedFrame_->frame() : nullptr; }
  const std::vector<pairsButtons_struct>& pairsButtons() const { return pairsButtons_; }
  const std::vector<themesButtonsSpriteTitles_struct>& themesButtons() const { return themesButtons_; }
  const std::array<Sprite*, 4>& letterSprites() const { return letterSprites_; }
  const std::array<Sprite*, 4>& cardBackSprites() const { return cardBackSprites_; }
  float pairsInnerBarMaxY() const { return pairsStrip_->highest(); }
  float outOfScreenDistance() const { return outOfScreenDistance_; }
  bool isLeaving() const { return isLeaving_; }
  // True while this menu's intro has not handed over to the rate-us check.
  bool introRunning() const { return introRunning_; }

  Sprite* rateusButton() const { return rateusButton_; }
  Sprite* rateusCloseButton() const { return rateusCloseButton_; }
  bool rateusShown() const;
  int holdTarget() const { return holdTarget_; }
  HoldGate* holdPicture() const { return holdGate_; }
  const TimerFills& timerFills() const { return holdGate_->fills(); }

 private:
  // The menu's build.
  // Builds the layers, strips, frames and buttons; part of init().
  void createArea();
  // Makes the nine pairs buttons, then lowers the pairs inner bar by half a button.
  void addPairsButtons();
  // Makes a button for every theme.
  void addThemesButtons();
  // A sprite of picture `file` on `parent` at `at`, drawn at `scale`.
  Sprite* addSprite(Node& parent, const std::string& file, Vec2 at = {}, float scale = 1, int zOrder = 0);

  // The menu's rules.
  // Starts a game with the chosen values, unless the menu is leaving or a frame glides.
  void onPlayButton();
  // Opens the settings, unless the menu is leaving or a frame glides; like a game, it
  // keeps the strips' places for the next menu.
  void onSettingsButton();
  // Keeps the frames' and inner bars' heights for the next menu of the process.
  void rememberPositions();
  bool framesGlide() const;
  // Starts the menu music unless some music is already playing.
  void playMainMusic();
  void playMenuClickSound();
  // Switches all input off; with a delay above 0 it comes back after that many seconds.
  void setToucheOff(float delay);
  // Switches all input on; the argument is not used.
  void setToucheOn(float elapsed);

  // The intro (MainSceneIntro.cpp).
  // The title and the intro's big play button; part of createArea().
  void createTitle();
  // The intro's entry step, run once during init().
  void showEnterAnimation();
  // The intro timeline, queued on the first letter so that stopping it drops the rest.
  void animateMemory();
  // Turns one title card from its back to its letter in 0.3 s.
  void flipMenuCard(Sprite& back, Sprite& letter);
  void showMenuStar();
  // Three small stars of random colours burst upwards from the screen's centre.
  void showStars();
  void playCardFlickSound();
  // The intro's own end; does nothing once the big play button slides.
  void autoEnterMenu();
  // A tap on the big play button; does nothing once it slides.
  void onSiema();

  // The rate-us popup and its gate (MainSceneRateus.cpp).
  // Builds the rate-us popup, hidden.
  void createRateusPopup();
  // Builds the hold gate's picture with its five timer lights, hidden, above the popup.
  void holdForTwoSecondsStuffCreate();
  // Shows the popup from the second run of the app on; marks the first run otherwise.
  void displayRateusPopup();
  // A touch began at `p` while the popup is shown: the rate button starts the gate, the
  // close button closes the popup; anything else does nothing.
  void rateusTouched(Vec2 p);
  // Closes the popup as its close button does (input off for 0.4 s, its click), and
  // stops a gate held on the rate button.
  void closeRateusPopup();
  // Starts the gate from its first light; the caller has set holdTarget and placed it.
  void holdForTwoSecondsStuffStart();
  // The gate has filled: opens what holdTarget names.
  void holdForTwoSecondsStuffComplte();
  // Cancels the gate and hides it; safe when nothing runs.
  void holdForTwoSecondsStuffStop();

  SceneContext& ctx_;

  Node* mainLayer_ = nullptr;
  Sprite* backgroundSprite_ = nullptr;
  Sprite* settingsButton_ = nullptr;
  Node* gradientLayer_ = nullptr;
  Node* buttonsLayer_ = nullptr;
  Node* titleLayer_ = nullptr;
  std::optional<ChoiceStrip> pairsStrip_;
  std::optional<ChoiceStrip> themeStrip_;
  Sprite* rotatingBackground_ = nullptr;
  Sprite* playButton_ = nullptr;
  Sprite* enterPlayButton_ = nullptr;
  ChoiceStrip* draggedFrame_ = nullptr;  // the strip whose frame is dragged
  std::vector<themesButtonsSpriteTitles_struct> themesButtons_;
  std::vector<pairsButtons_struct> pairsButtons_;
  bool isLeaving_ = false;
  float outOfScreenDistance_ = 0;
  float slideDuration_ = 3.0f;

  Sprite* kidsSprite_ = nullptr;
  Sprite* menuStar_ = nullptr;
  Sprite* lettersHolder_ = nullptr;
  std::array<Sprite*, 4> letterSprites_{};
  std::array<Sprite*, 4> cardBackSprites_{};
  bool introRunning_ = false;

  Node* rateusPopup_ = nullptr;
  Sprite* rateusPanel_ = nullptr;
  Sprite* rateusCloseButton_ = nullptr;
  Sprite* rateusButton_ = nullptr;
  int holdTarget_ = 0;
  // The finger of the touch being handled; a gate it starts stops once it is lifted.
  GateFinger holdFinger_;
  HoldGate* holdGate_ = nullptr;
};

}  // namespace zuka
