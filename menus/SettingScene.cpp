#include "menus/SettingScene.h"

#include <iterator>

#include "bridge/HelperClass.h"
#include "globals/AudioLevels.h"
#include "globals/Language.h"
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

// Each language's button, in the language table's order: its picture, where it stands
// and where its overlay and check mark stand on it.
struct LanguageButtonPlace {
  const char* picture;
  float x;
  Vec2 overlayAt, checkAt;
};
constexpr LanguageButtonPlace kLanguageButtons[] = {{"langEnglish.png", 540, {82, 52.5f}, {139, 20}},
                                                    {"langPolish.png", 360, {73.5f, 52.5f}, {130.5f, 20}}};
}  // namespace

SettingScene::SettingScene(SceneContext& ctx) : Layer(ctx.director.visibleSize()), ctx_(ctx) {}

Sprite* SettingScene::addSprite(Node& parent, const std::string& file, Vec2 at, float scale, int zOrder) {
  return addPicture(parent, ctx_.services.assets, file, at, scale, zOrder);
}

Label* SettingScene::addLabel(Node& parent, const std::string& text, float pointSize, TextAlign align, float wrapWidth,
                              bool underline) {
  TextStyle style{kFont, pointSize};
  style.align = align;
  style.wrapWidth = wrapWidth;
  style.underline = underline;
  auto* l = parent.addChild(std::make_unique<Label>(ctx_.services.assets, std::move(style), text));
  l->setColor(kBlack);
  return l;
}

Label* SettingScene::addRowLabel(const std::string& text, Vec2 at) {
  Label* label = addLabel(*this, text, 42);
  label->setAnchorPoint({0, 0.5f});
  label->setPosition(at);
  return label;
}

Slider* SettingScene::addSlider(Vec2 at, float level, const char* iconFrame) {
  auto* slider = addChild(std::make_unique<Slider>(ctx_.services.assets.texture("suwaki_dzwiekow_1.png"),
                                                   ctx_.services.assets.texture("galka_glosnosci.png")));
  slider->setMaxValue(kTopLevel);
  slider->setValue(static_cast<int>(level * 10.0f));
  slider->setScale(0.75f);
  slider->setPosition(at);
  slider->enableTouches();
  Sprite* icon = slider->addChild(std::make_unique<Sprite>(ctx_.frames.frame(iconFrame)));
  icon->setPosition(-60, 0.5f * slider->contentSize().height);
  return slider;
}

Sprite* SettingScene::addLanguageButton(const char* file, const char* caption, Vec2 at, Vec2 overlayAt, Vec2 checkAt,
                                        Label*& captionLabel) {
  Sprite* button = addSprite(*this, file, at, 0.8f);
  Sprite* overlay = addSprite(*button, file, overlayAt);
  overlay->setTag(kOverlayTag);
  overlay->setOpacity(150);
  overlay->setColor(kBlack);
  overlay->setVisible(false);
  Sprite* check = addSprite(*button, "are_You_sure_V.png", checkAt);
  check->setTag(kCheckTag);
  check->setVisible(false);
  captionLabel = addLabel(*button, caption, 42);
  captionLabel->setPosition(82, -25);
  return button;
}

void SettingScene::addPanel(Size size, Vec2 at) {
  panel_ = addChild(std::make_unique<ColorLayer>(Color4B{232, 255, 252, 255}, size));
  panel_->setIgnoreAnchorForPosition(false);
  panel_->setAnchorPoint({0.5f, 0});
  panel_->setPosition(at);

  panelTitle_ = addLabel(*panel_, "Try our other games", 42, TextAlign::Center, size.width * 0.8f);
  panelTitle_->setPosition(size.width * 0.5f, size.height * 0.8f);
  for (int k = 1; k <= 4; ++k)
    panelIcons_[k - 1] =
        addSprite(*panel_, "AppStore_icon_" + std::to_string(k) + ".png",
                  {size.width * (0.125f + 0.25f * static_cast<float>(k - 1)), size.height * 0.5f}, 0.7f);
  storeLink_ = addLabel(*panel_, storeLinkText(englishLanguage()), 32, TextAlign::Center, size.width * 0.95f, true);
  storeLink_->setPosition(size.width * 0.5f, size.height * 0.15f);
}

bool SettingScene::init() {
  enableTouches();
  enableKeys();
  ctx_.director.setInputEnabled(true);

  // Places are adapted ones of the reference frame, unless a row says otherwise.
  const LayoutValues& l = ctx_.values.layout;
  auto* background = addChild(std::make_unique<GradientLayer>(Color4B{188, 232, 227, 255}, Color4B{188, 232, 227, 255},
                                                              Vec2{0, -1}, ctx_.director.visibleSize()));
  background->setIgnoreAnchorForPosition(false);
  background->setAnchorPoint({0.5f, 0.5f});
  background->setPosition(l.adapted(320, 568));
  backgroundPicture_ = addSprite(*this, "tlo_menu_b_krecone.png", l.adapted(320, 568));
  // Wider or taller screens than the picture see it go on, mirrored, to their edges.
  backgroundPicture_->setMirroredToCover(true);

  voiceLabel_ = addRowLabel("Voice", l.adapted(20, 822));
  soundSlider_ = addSlider(l.adapted(430, 822), ctx_.values.isSoundOn.load(), "dzwiek.png");
  musicLabel_ = addRowLabel("Music", l.adapted(20, 937));
  musicSlider_ = addSlider(l.adapted(430, 937), ctx_.values.isMusicOn.load(), "muzyka.png");
  // The label stands at the left edge, as on the design's own frame, and in the row of
  // its buttons: left at 707 on a taller screen, it would sit on the privacy button.
  languageLabel_ = addRowLabel("Language", {20, l.adapted(20, 707).y});
  static_assert(std::size(kLanguageButtons) == kLanguageCount, "every language has its button's place");
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    const LanguageButtonPlace& place = kLanguageButtons[i];
    LanguageButton& b = languageButtons_[i];
    b.language = &languages()[i];
    b.button = addLanguageButton(place.picture, englishLanguage().languageNames[i], l.adapted(place.x, 707),
                                 place.overlayAt, place.checkAt, b.caption);
  }
  englishButton_ = languageButtons_[0].button;
  englishCaption_ = languageButtons_[0].caption;
  polishButton_ = languageButtons_[1].button;
  polishCaption_ = languageButtons_[1].caption;
  // Built at scale 0: it cannot be seen and its touch box is a single point.
  speechToggle_ = addSprite(*this, "usta_language.png", l.adapted(320, 356), 0);
  speechCross_ = addSprite(*speechToggle_, "usta_language_krzyzyk.png", {94, 37.5f});
  speechCross_->setVisible(false);
  privacyButton_ = addSprite(*this, "privacy_policy.png", {180, l.adapted(180, 537).y}, 0.6f);
  // The panel spans the bottom of the screen: 640 x 400 of the reference frame, stretched.
  const float rx = l.ViewResolutionSize.width / l.screenSize.width;
  const float ry = l.ViewResolutionSize.height / l.screenSize.height;
  addPanel({640 * rx, 400 * ry}, l.adapted(320, 0));
  backButton_ =
      addSprite(*this, "btn_back.png", {l.adapted(55, 1081).x, l.adapted(55, 1081).y - l.LongdeviceScaleYDiff}, 1, 10);

  updateLangugeButton();
  // A screen that fades in is drawn before its first frame runs the slider check: the
  // knobs take now the size that check will give them, from the levels the sliders
  // show (a stored level between two steps is written back as its step by that check).
  sizeKnobs(sliderLevel(*soundSlider_), sliderLevel(*musicSlider_));
  // The slider check only follows the sliders, which only a touch moves: it runs in every
  // frame a touch brings, and a window with nothing else to do may sleep.
  scene()->scheduler().scheduleUpdate(
      this, "update", [this](float dt) { update(dt); }, FrameNeed::FollowsChanges);
  holdForTwoSecondsStuffCreate();
  if (!ctx_.values.speech) speechCross_->setVisible(true);
  return true;
}

void SettingScene::updateLangugeButton() {
  const Language& shown = languageFor(ctx_.values.language);
  panelTitle_->setText(shown.panelTitle);
  languageLabel_->setText(shown.languageLabel);
  musicLabel_->setText(shown.musicLabel);
  voiceLabel_->setText(shown.voiceLabel);
  storeLink_->setText(storeLinkText(shown));
  for (std::size_t i = 0; i < languageButtons_.size(); ++i) {
    const LanguageButton& b = languageButtons_[i];
    b.caption->setText(shown.languageNames[i]);
    b.button->childByTag(kOverlayTag)->setVisible(b.language != &shown);
    b.button->childByTag(kCheckTag)->setVisible(b.language == &shown);
  }
}

std::string SettingScene::storeLinkText(const Language& language) const {
  return zuka::storeLink(language, ctx_.config.storeName);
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
  auto touchedLanguage = [&]() -> const LanguageButton* {
    for (const LanguageButton& b : languageButtons_)
      if (hit(*b.button) && overlayShown(*b.button)) return &b;
    return nullptr;
  };

  if (!isLeaving_ && hit(*backButton_)) {
    lockInput(kInputLock);
    buttonClickAction(*backButton_);
    leaveToMainMenu(0.8);
  } else if (const LanguageButton* chosen = touchedLanguage()) {
    chooseLanguage(*chosen->button, chosen->language->stored);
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
