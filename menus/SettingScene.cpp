#include "menus/SettingScene.h"

#include <cstdio>

#include "bridge/HelperClass.h"
#include "globals/AudioLevels.h"
#include "globals/ScreenTools.h"
#include "globals/StoredKeys.h"
#include "platform/core/Action.h"
#include "platform/core/Json.h"

namespace zuka {

namespace {
constexpr const char* kFont = "alamakota.ttf";
constexpr Color3B kBlack{0, 0, 0};
constexpr int kTopLevel = 8;  // sliders end at 0.8
constexpr double kInputLock = 0.4;

bool isClickSprite(const Node& node, Vec2 point) { return node.containsWorldPoint(point); }

bool isIdle(const Node& node) { return node.numberOfRunningActions() == 0; }

// The level a slider shows. Levels are compared in this form, not as level · 10 against
// the slider's value: a level written from a slider is then equal to it bit for bit, so an
// unmoved slider never writes again, whatever rounding the multiplication would bring.
float sliderLevel(const Slider& slider) { return static_cast<float>(slider.value()) / 10.0f; }
}  // namespace

SettingScene::SettingScene(SceneContext& ctx) : Layer(ctx.director.visibleSize()), ctx_(ctx) {}

Sprite* SettingScene::addSprite(Node& parent, const std::string& file, int zOrder) {
  return addPicture(parent, ctx_.services.assets, file, zOrder);
}

Label* SettingScene::addLabel(Node& parent, const std::string& text, float pointSize) {
  auto* l = parent.addChild(std::make_unique<Label>(ctx_.services.assets, kFont, pointSize, text));
  l->setColor(kBlack);
  return l;
}

Slider* SettingScene::addSlider(Vec2 at, float level) {
  auto* slider = addChild(std::make_unique<Slider>(ctx_.services.assets.texture("suwaki_dzwiekow_1.png"),
                                                   ctx_.services.assets.texture("galka_glosnosci.png")));
  slider->setMaxValue(kTopLevel);
  slider->setValue(static_cast<int>(level * 10.0f));
  slider->setScale(0.75f);
  slider->setPosition(at);
  slider->enableTouches();
  return slider;
}

bool SettingScene::init() {
  enableTouches();
  enableKeys();
  ctx_.director.setInputEnabled(true);

  const LayoutValues& layout = ctx_.values.layout;
  const float rx = layout.ViewResolutionSize.width / layout.screenSize.width;
  const float ry = layout.ViewResolutionSize.height / layout.screenSize.height;

  auto* background = addChild(std::make_unique<GradientLayer>(Color4B{188, 232, 227, 255}, Color4B{188, 232, 227, 255},
                                                              Vec2{0, -1}, ctx_.director.visibleSize()));
  background->setIgnoreAnchorForPosition(false);
  background->setAnchorPoint({0.5f, 0.5f});
  background->setPosition(layout.adapted(320, 568));

  backgroundPicture_ = addSprite(*this, "tlo_menu_b_krecone.png");
  backgroundPicture_->setPosition(layout.adapted(320, 568));
  // Wider or taller screens than the picture see it go on, mirrored, to their edges.
  backgroundPicture_->setMirroredToCover(true);

  voiceLabel_ = addLabel(*this, "Voice", 42);
  voiceLabel_->setAnchorPoint({0, 0.5f});
  voiceLabel_->setPosition(layout.adapted(20, 822));

  soundSlider_ = addSlider(layout.adapted(430, 822), ctx_.values.isSoundOn.load());
  Sprite* soundIcon = soundSlider_->addChild(std::make_unique<Sprite>(ctx_.frames.frame("dzwiek.png")));
  soundIcon->setPosition(-60, 0.5f * soundSlider_->contentSize().height);

  musicLabel_ = addLabel(*this, "Music", 42);
  musicLabel_->setAnchorPoint({0, 0.5f});
  musicLabel_->setPosition(layout.adapted(20, 937));

  musicSlider_ = addSlider(layout.adapted(430, 937), ctx_.values.isMusicOn.load());
  Sprite* musicIcon = musicSlider_->addChild(std::make_unique<Sprite>(ctx_.frames.frame("muzyka.png")));
  musicIcon->setPosition(-60, 0.5f * musicSlider_->contentSize().height);

  // Unlike the buttons beside it, the label keeps its place on every screen.
  languageLabel_ = addLabel(*this, "Language", 42);
  languageLabel_->setAnchorPoint({0, 0.5f});
  languageLabel_->setPosition(20, 707);

  struct LanguageButton {
    Sprite*& button;
    Label*& caption;
    const char* file;
    const char* text;
    float x, overlayX, checkX;
  };
  for (const LanguageButton& b :
       {LanguageButton{englishButton_, englishCaption_, "langEnglish.png", "English", 540, 82, 139},
        LanguageButton{polishButton_, polishCaption_, "langPolish.png", "Polish", 360, 73.5f, 130.5f}}) {
    b.button = addSprite(*this, b.file);
    b.button->setScale(0.8f);
    b.button->setPosition(layout.adapted(b.x, 707));
    Sprite* overlay = addSprite(*b.button, b.file);
    overlay->setTag(kOverlayTag);
    overlay->setPosition(b.overlayX, 52.5f);
    overlay->setOpacity(150);
    overlay->setColor(kBlack);
    overlay->setVisible(false);
    Sprite* check = addSprite(*b.button, "are_You_sure_V.png");
    check->setTag(kCheckTag);
    check->setPosition(b.checkX, 20);
    check->setVisible(false);
    b.caption = addLabel(*b.button, b.text, 42);
    b.caption->setPosition(82, -25);
  }

  // Built at scale 0: it cannot be seen and its touch box is a single point.
  speechToggle_ = addSprite(*this, "usta_language.png");
  speechToggle_->setScale(0, 0);
  speechToggle_->setPosition(layout.adapted(320, 356));
  speechCross_ = addSprite(*speechToggle_, "usta_language_krzyzyk.png");
  speechCross_->setPosition(94, 37.5f);
  speechCross_->setVisible(false);

  privacyButton_ = addSprite(*this, "privacy_policy.png");
  privacyButton_->setScale(0.6f);
  privacyButton_->setPosition(180, layout.adapted(180, 537).y);

  const Size panelSize{640 * rx, 400 * ry};
  panel_ = addChild(std::make_unique<ColorLayer>(Color4B{232, 255, 252, 255}, panelSize));
  panel_->setIgnoreAnchorForPosition(false);
  panel_->setAnchorPoint({0.5f, 0});
  panel_->setPosition(layout.adapted(320, 0));

  panelTitle_ = addLabel(*panel_, "Try our other games", 42);
  panelTitle_->setAlignment(TextAlign::Center);
  panelTitle_->setWrapWidth(panelSize.width * 0.8f);
  panelTitle_->setPosition(panelSize.width * 0.5f, panelSize.height * 0.8f);

  for (int k = 1; k <= 4; ++k) {
    char file[32];
    std::snprintf(file, sizeof file, "AppStore_icon_%d.png", k);
    Sprite* icon = panelIcons_[k - 1] = addSprite(*panel_, file);
    icon->setScale(0.7f);
    icon->setPosition(panelSize.width * (0.125f + 0.25f * static_cast<float>(k - 1)), panelSize.height * 0.5f);
  }

  // The store's own name: it stays English in both languages.
  storeLink_ = addLabel(*panel_, "Go to Google Play & download our great game!", 32);
  storeLink_->setUnderline(true);
  storeLink_->setAlignment(TextAlign::Center);
  storeLink_->setWrapWidth(panelSize.width * 0.95f);
  storeLink_->setPosition(panelSize.width * 0.5f, panelSize.height * 0.15f);

  backButton_ = addSprite(*this, "btn_back.png", 10);
  backButton_->setPosition(layout.adapted(55, 1081).x, layout.adapted(55, 1081).y - layout.LongdeviceScaleYDiff);

  updateLangugeButton();
  // A screen that fades in is drawn before its first frame runs the slider check: the
  // knobs take now the size that check will give them, from the levels the sliders
  // show (a stored level between two steps is written back as its step by that check).
  sizeKnobs(sliderLevel(*soundSlider_), sliderLevel(*musicSlider_));
  scene()->scheduler().scheduleUpdate(this, "update", [this](float dt) { update(dt); });
  holdForTwoSecondsStuffCreate();
  if (!ctx_.values.speech) speechCross_->setVisible(true);
  return true;
}

void SettingScene::updateLangugeButton() {
  const std::string& language = ctx_.values.language;
  bool english;
  if (language == "english") {
    english = true;
    panelTitle_->setText("Try our other games");
    languageLabel_->setText("Language");
    englishCaption_->setText("English");
    polishCaption_->setText("Polish");
    musicLabel_->setText("Music");
    voiceLabel_->setText("Voice");
  } else if (language == "polish") {
    english = false;
    panelTitle_->setText("Zagraj w nasze inne gry");
    languageLabel_->setText("Język");
    englishCaption_->setText("Angielski");
    polishCaption_->setText("Polski");
    musicLabel_->setText("Muzyka");
    voiceLabel_->setText("Głos");
  } else {
    return;
  }
  englishButton_->childByTag(kOverlayTag)->setVisible(!english);
  polishButton_->childByTag(kOverlayTag)->setVisible(english);
  englishButton_->childByTag(kCheckTag)->setVisible(english);
  polishButton_->childByTag(kCheckTag)->setVisible(!english);
}

void SettingScene::checkSlider(const Slider& slider, std::atomic<float>& level, bool music) {
  const float shown = sliderLevel(slider);
  if (level.load() != shown) {
    level = shown;
    AudioLevels levels(ctx_.values, ctx_.services.store, ctx_.services.audio);
    if (music)
      levels.setMusicStatus(shown);
    else
      levels.setSoundStatus(shown);
  }
}

void SettingScene::sizeKnobs(float soundLevel, float musicLevel) {
  soundSlider_->knob().setScale(0.6f + 0.05f * (soundLevel * 10.0f));
  musicSlider_->knob().setScale(0.6f + 0.05f * (musicLevel * 10.0f));
}

void SettingScene::update(float) {
  checkSlider(*soundSlider_, ctx_.values.isSoundOn, false);
  checkSlider(*musicSlider_, ctx_.values.isMusicOn, true);
  sizeKnobs(ctx_.values.isSoundOn.load(), ctx_.values.isMusicOn.load());
}

void SettingScene::lockInput(double seconds) {
  // While the fade out runs, a lock could outlast this scene and its scheduler, the only
  // one that would switch input on again; the menu coming in would never see a touch.
  if (isLeaving_) return;
  lockInputFor(*this, ctx_.director, seconds, [this](float dt) { setToucheOn(dt); });
}

void SettingScene::setToucheOn(float) { ctx_.director.setInputEnabled(true); }

void SettingScene::leaveToMainMenu(double fadeSeconds) {
  isLeaving_ = true;
  ctx_.director.replaceScene(ctx_.screens.mainMenu(), fadeSeconds);
}

void SettingScene::goToLevel() {
  if (targetLevel_ != kMainMenuLevel || isLeaving_) return;
  lockInput(kInputLock);
  leaveToMainMenu(0.4);
}

void SettingScene::onKeyReleased(Key key) {
  if (key != Key::Back) return;
  targetLevel_ = kMainMenuLevel;
  goToLevel();
}

void SettingScene::buttonClickAction(Node& button) { popButton(button, ctx_.services.audio); }

void SettingScene::chooseLanguage(Sprite& button, const char* language) {
  lockInput(kInputLock);
  buttonClickAction(button);
  ctx_.values.language = language;
  keepStored(ctx_.services.store, stored::language, language);
  updateLangugeButton();
}

void SettingScene::toggleSpeech() {
  lockInput(kInputLock);
  buttonClickAction(*speechToggle_);
  ctx_.values.speech = !ctx_.values.speech;
  speechCross_->setVisible(!ctx_.values.speech);
  keepStored(ctx_.services.store, stored::speech, ctx_.values.speech);
}

void SettingScene::sendOtherGamesEvent(const std::string& description) {
  HelperClass::getInstance().addAnalyticsData1("OtherGames", "SettingScene", description);
}

void SettingScene::onTouchesBegan(const Touches& touches) {
  if (touches.empty()) return;
  // The layer covers the scene from its origin, so scene points are layer points.
  const Vec2 p = touches.back().location;
  holdFinger_ = GateFinger::of(ctx_.director, touches.back());
  auto hit = [p](const Node& n) { return isClickSprite(n, p) && isIdle(n); };
  auto overlayShown = [](const Sprite& button) { return button.childByTag(kOverlayTag)->isVisible(); };

  if (!isLeaving_ && hit(*backButton_)) {
    lockInput(kInputLock);
    buttonClickAction(*backButton_);
    leaveToMainMenu(0.8);
  } else if (hit(*englishButton_) && overlayShown(*englishButton_)) {
    chooseLanguage(*englishButton_, "english");
  } else if (hit(*polishButton_) && overlayShown(*polishButton_)) {
    chooseLanguage(*polishButton_, "polish");
  } else if (hit(*speechToggle_)) {
    toggleSpeech();
  } else if (hit(*storeLink_)) {
    sendOtherGamesEvent("Our other games tapped");
    holdTarget_ = kOtherGames;
    const Vec2 at = panel_->position();
    holdGate_->setPosition(at.x - holdGate_->contentSize().width * 0.5f, at.y + panel_->contentSize().height * 0.3f);
    holdForTwoSecondsStuffStart();
  } else if (hit(*privacyButton_)) {
    buttonClickAction(*privacyButton_);
    holdTarget_ = kPrivacyPolicy;
    const Vec2 at = privacyButton_->position();
    holdGate_->setPosition(at.x - holdGate_->contentSize().width * 0.3f,
                           at.y + privacyButton_->contentSize().height * 0.3f);
    holdForTwoSecondsStuffStart();
  }
}

void SettingScene::onTouchesMoved(const Touches&) {}

void SettingScene::onTouchesEnded(const Touches&) {
  if (holdTarget_ != 0) holdForTwoSecondsStuffStop();
}

void SettingScene::touchTargets(TouchTargets& out) const {
  const bool open = !isLeaving_;
  for (const auto& [name, slider] :
       {std::pair{"slider music", musicSlider_}, std::pair{"slider sound", soundSlider_}}) {
    const Size s = slider->contentSize();
    TouchTarget::Track track{slider->convertToWorldSpace({0, s.height * 0.5f}),
                             slider->convertToWorldSpace({s.width, s.height * 0.5f}), slider->value(),
                             slider->maxValue()};
    TouchTarget t = targetAt(name, *slider, open);
    t.point = track.pointOf(track.value);
    t.track = track;
    out.push_back(t);
  }
  for (const auto& [name, button] : {std::pair{"polish", polishButton_}, std::pair{"english", englishButton_}})
    out.push_back(targetAt(name, *button, open && button->childByTag(kOverlayTag)->isVisible()));
  out.push_back(targetAt("privacy", *privacyButton_, open));
  out.push_back(targetAt("store", *storeLink_, open));
  out.push_back(targetAt("back", *backButton_, open));
}

void SettingScene::writeState(JsonWriter& w) const {
  auto shown = [](const Sprite* button, int tag) { return button->childByTag(tag)->isVisible(); };
  w.beginObject()
      .field("soundPercent", soundSlider_->value())
      .field("soundKnobScale", soundSlider_->knob().scaleX())
      .field("musicPercent", musicSlider_->value())
      .field("musicKnobScale", musicSlider_->knob().scaleX())
      .field("isSoundOn", ctx_.values.isSoundOn.load())
      .field("isMusicOn", ctx_.values.isMusicOn.load())
      .field("language", ctx_.values.language)
      .field("speech", ctx_.values.speech)
      .field("englishOverlay", shown(englishButton_, kOverlayTag))
      .field("polishOverlay", shown(polishButton_, kOverlayTag))
      .field("englishCheck", shown(englishButton_, kCheckTag))
      .field("polishCheck", shown(polishButton_, kCheckTag))
      .field("holdTarget", holdTarget_)
      .field("gateShown", holdGate_->isVisible())
      .field("litFills", litFills())
      .field("isLeaving", isLeaving_)
      .endObject();
}

}  // namespace zuka
