/*
 * Watches a running director and records each broken rule as a line of text, without stopping the
 * run. The touch and focus callbacks only keep books: which fingers are down, where and when new
 * touches began, and which event last ended a hold. afterFrame advances the running time and then
 * tests input locks, volumes, stored keys, the board, opened pages and widget claims against those
 * books. A page counts as properly opened only if a recorded touch, still down, explains it, so
 * touches must be reported before the frame they lead to is checked.
 */
#include "reliability/Invariants.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "game/GameScene.h"
#include "globals/StoredKeys.h"
#include "menus/MainScene.h"
#include "menus/SettingScene.h"

namespace zuka {

namespace {
constexpr double kFrame = 1.0 / 60.0;
// The longest input lock any screen takes.
constexpr double kLongestLock = 0.6;
// A page opens when the parental hold has filled, this long after the touch began.
constexpr double kHoldSeconds = 0.9;
// Absorbs the rounding that builds up when frame times are summed, so a value exactly on a limit
// is not reported.
constexpr double kSlack = 1e-6;

// A link that is null or has been taken out of its parent counts as not hit.
bool hits(const Node* node, Vec2 world) { return node && node->parent() && node->containsWorldPoint(world); }

bool still(const cardTab_struct& c) {
  return c.cardBack->numberOfRunningActions() == 0 && c.cardFront->numberOfRunningActions() == 0;
}

bool isWebAddress(const std::string& a) { return a.rfind("https://", 0) == 0 || a.rfind("http://", 0) == 0; }
}  // namespace

// The arguments are kept by reference, so they must outlive this object.
Invariants::Invariants(Director& director, const ProcessValues& values, const AppConfig& config,
                       const testing::RecordingAudio& audio, const testing::RecordingWebOpener& web,
                       const ValueStore& store)
    : director_(director), values_(values), config_(config), audio_(audio), web_(web), store_(store) {
  director_.setObserver(this);
}

// Leaves the director with no observer at all; one set before this object was made is not put
// back.
Invariants::~Invariants() { director_.setObserver(nullptr); }

void Invariants::fault(const std::string& what) {
  std::ostringstream line;
  const Scene* scene = director_.runningScene();
  // The two times differ: lived_ adds up only the frames in which the director was animating.
  line << "t=" << director_.time() << " (lived " << lived_ << ") on " << (scene ? scene->name() : "no scene") << ": "
       << what;
  faults_.push_back(line.str());
}

void Invariants::touchesArriving(TouchPhase phase, const Touches& touches) {
  // What the director will do with a new touch: pass it on only with input on.
  const bool open = director_.isInputEnabled() && director_.isAnimating() && director_.runningScene();
  // Counts calls, not touches, so all touches of one call share an order number.
  ++events_;
  for (const Touch& t : touches) {
    auto finger = std::find_if(down_.begin(), down_.end(), [&t](const Finger& f) { return f.id == t.id; });
    if (phase == TouchPhase::Began) {
      // The same id again cancels the old touch.
      if (finger != down_.end()) down_.erase(finger);
      // Widgets are asked only when input is on; a touch that arrives with input off is remembered
      // as down but can never explain a page.
      const bool claimed = open && claimedByWidget(t.location);
      down_.push_back({++touches_, t.id, open, claimed, scenes_});
      if (open && !claimed) began_.push_back({lived_, events_, touches_, t.location});
    } else if (finger != down_.end() && phase != TouchPhase::Moved) {
      // A lift the screen must hear, input on or off: it ends any hold.
      if (phase == TouchPhase::Ended && heldHere(*finger) && !finger->claimed) lastEnded_ = events_;
      // A cancelled touch is dropped here too, but without moving lastEnded_, so it breaks only
      // its own hold.
      down_.erase(finger);
    }
  }
}

void Invariants::focusChanged(const Scene&, const TouchTarget& target) {
  // The ring shown again where it was is no move.
  if (target.name != focused_)
    for (Finger& f : down_)
      if (f.id == Director::kFocusTouchId) f.touch = 0;  // still down, but no longer on what it pressed
  focused_ = target.name;
}

bool Invariants::claimedByWidget(Vec2 point) const {
  Scene* scene = director_.runningScene();
  auto* settings = scene ? dynamic_cast<SettingScene*>(scene->screen()) : nullptr;
  if (!settings) return false;
  for (const Slider* s : {settings->soundSlider(), settings->musicSlider()}) {
    if (!s) continue;
    const Vec2 local = s->convertToNodeSpace(point);
    const Rect bar{0, 0, s->contentSize().width, s->contentSize().height};
    // The knob is tested besides the bar, so a touch on a part of it that sticks out still counts
    // as the slider's.
    if (bar.containsPoint(local) || s->knob().boundingBox().containsPoint(local)) return true;
  }
  return false;
}

void Invariants::replaceRequested(const Scene& next, double) {
  if (director_.hasPendingReplacement() || director_.isInTransition())
    fault(std::string("a change to ") + next.name() + " was asked for while another was under way");
}

void Invariants::afterFrame(double dt) {
  ++frames_;
  if (director_.isAnimating()) {
    lived_ += dt;
    inputOff_ = director_.isInputEnabled() ? 0 : inputOff_ + dt;
    // The limit comes to 0.6 + 1/60, about 0.617 s: a lock may overrun by one frame before it is
    // reported.
    if (inputOff_ > kLongestLock + kFrame + kSlack) {
      fault("input has been off for " + std::to_string(inputOff_) + " s");
      inputOff_ = 0;  // one report per lock
    }
  }
  const float volumes[] = {audio_.musicVolume(), audio_.effectsVolume(), values_.isMusicOn.load(),
                           values_.isSoundOn.load()};
  // Written as a negated range so that NaN, which fails both comparisons, is reported too.
  for (float v : volumes)
    if (!(v >= 0.0f && v <= 1.0f)) fault("a volume or level is " + std::to_string(v));
  for (const auto& [key, value] : store_.values())
    if (std::find(stored::kAllKeys.begin(), stored::kAllKeys.end(), key) == stored::kAllKeys.end())
      fault("the store holds the key \"" + key + "\"");
  checkBoard();
  // Must come before the pruning below: that keeps touches for 0.9 + 2/60, about 0.933 s, while a
  // page may open up to about 0.917 s after its touch.
  checkWeb();
  checkClaims();
  // Touches older than any hold that could still complete are of no more use.
  std::erase_if(began_, [&](const Began& b) { return b.at < lived_ - kHoldSeconds - 2 * kFrame; });
}

void Invariants::checkBoard() {
  Scene* scene = director_.runningScene();
  auto* game = scene ? dynamic_cast<GameScene*>(scene->screen()) : nullptr;
  if (!game) return;
  const Board& board = game->board();
  if (board.pairsFound > values_.currentPairsNumber || board.pairsFound < 0)
    fault("pairsFound is " + std::to_string(board.pairsFound) + " of " + std::to_string(values_.currentPairsNumber));
  if (board.showedCards < 0 || board.showedCards > 2) fault("showedCards is " + std::to_string(board.showedCards));
  // While a card is turning, its scales and its showed value need not agree, so faces are compared
  // only when all cards rest.
  if (!std::all_of(board.cardsTab.begin(), board.cardsTab.end(), still)) return;
  for (std::size_t i = 0; i < board.cardsTab.size(); ++i) {
    const cardTab_struct& c = board.cardsTab[i];
    const bool faceUp = c.cardFront->scaleX() > c.cardBack->scaleX();
    if (faceUp != (c.showed == 1))
      fault("card " + std::to_string(i) + " is drawn face " + (faceUp ? "up" : "down") + " with showed " +
            std::to_string(c.showed));
  }
}

void Invariants::checkClaims() {
  const Scene* scene = director_.runningScene();
  const auto seen = std::count_if(down_.begin(), down_.end(), [this](const Finger& f) { return heldHere(f); });
  const bool over = scene && scene->claimedTouches() > static_cast<std::size_t>(seen);
  if (over && !overClaimed_)  // one report until it mends
    fault("a widget holds " + std::to_string(scene->claimedTouches()) + " touch(es) with " + std::to_string(seen) +
          " finger(s) down that the game saw");
  overClaimed_ = over;
}

void Invariants::checkWeb() {
  const auto& opened = web_.opened();
  // pagesSeen_ carries over between frames, so each page is judged once, in the frame it was first
  // seen.
  for (; pagesSeen_ < opened.size(); ++pagesSeen_) {
    const std::string& address = opened[pagesSeen_];
    if (!isWebAddress(address) ||
        (address != config_.storePage && address != config_.developerPage && address != config_.privacyPolicyPage))
      fault("opened \"" + address + "\", which is no configured page");
    // Stays empty on other screens, so a page opened from one of them is reported.
    std::vector<const Node*> links;
    if (Scene* scene = director_.runningScene()) {
      if (auto* settings = dynamic_cast<SettingScene*>(scene->screen()))
        links = {settings->storeLink(), settings->privacyButton()};
      else if (auto* menu = dynamic_cast<MainScene*>(scene->screen()))
        links = {menu->rateusButton()};
    }
    const bool held = std::any_of(began_.begin(), began_.end(), [&](const Began& b) {
      const bool stillDown =
          std::any_of(down_.begin(), down_.end(), [&](const Finger& f) { return f.touch == b.touch; });
      // A touch that began at 10.0 s fits a page seen between about 10.883 and 10.917 s. A lift in
      // the same event as its start, or a later one, rules it out, even if another finger made it.
      return std::abs(lived_ - b.at - kHoldSeconds) <= kFrame + kSlack && b.order > lastEnded_ && stillDown &&
             std::any_of(links.begin(), links.end(), [&](const Node* link) { return hits(link, b.point); });
    });
    if (!held) fault("opened \"" + address + "\" without one finger or key held on its link for the whole 0.9 s");
  }
}

}  // namespace zuka
