#include "hosts/DemoPlayer.h"

#include <algorithm>
#include <vector>

#include "cards/Theme.h"
#include "platform/core/Scene.h"

namespace zuka {

namespace {
constexpr int kDemoFinger = 7;
}  // namespace

DemoPlayer::DemoPlayer(Director& director, const ProcessValues& values, std::uint32_t seed)
    : director_(director), values_(values), random_(seed) {}

double DemoPlayer::pause(double shortest, double longest) {
  return std::uniform_real_distribution<double>(shortest, longest)(random_);
}

bool DemoPlayer::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

void DemoPlayer::tap(Vec2 p, double now) {
  steps_.push_back({now, TouchPhase::Began, p});
  steps_.push_back({now + 0.08, TouchPhase::Ended, p});
}

void DemoPlayer::drag(Vec2 from, Vec2 to, double now, double seconds) {
  steps_.push_back({now, TouchPhase::Began, from});
  const int moves = 12;
  for (int i = 1; i <= moves; ++i) {
    const float k = static_cast<float>(i) / moves;
    steps_.push_back({now + seconds * k, TouchPhase::Moved, from + (to - from) * k});
  }
  steps_.push_back({now + seconds + 0.05, TouchPhase::Ended, to});
}

const TouchTarget* DemoPlayer::target(const std::string& name) const {
  for (const TouchTarget& t : targets_)
    if (t.name == name) return &t;
  return nullptr;
}

void DemoPlayer::beforeFrame(double now) {
  while (!steps_.empty() && steps_.front().at <= now + 1e-9) {
    const Step s = steps_.front();
    steps_.pop_front();
    director_.dispatchTouches(s.phase, {{kDemoFinger, s.point}});
  }
  Scene* scene = director_.runningScene();
  if (!scene || director_.isInTransition() || !steps_.empty() || now < nextAction_) return;
  const Layer* screen = scene->screen();
  if (screen != screen_) {
    // A new screen: give it a moment, as a child would look first.
    screen_ = screen;
    nextAction_ = now + pause(0.6, 1.2);
    memory_.clear();
    cardsTapped_ = 0;
    boardCounted_ = false;
    settingsStep_ = 0;
    menuTries_ = 0;
    if (scene->name() == "MainScene") {
      ++menuVisits_;
      // Small boards mostly: a child's attention.
      static const int kPairs[] = {2, 4, 4, 6, 8};
      plannedPairs_ = kPairs[std::uniform_int_distribution<int>(0, 4)(random_)];
      plannedTheme_ = std::uniform_int_distribution<int>(0, static_cast<int>(themes().size()) - 1)(random_);
    }
    return;
  }
  if (!screen) return;
  targets_.clear();
  screen->touchTargets(targets_);
  if (scene->name() == "GameScene") return playBoard(*screen, now);
  if (scene->name() == "MainScene") return useMenu(*screen, now);
  if (scene->name() == "SettingScene") return useSettings(now);
}

void DemoPlayer::playBoard(const Layer& game, double now) {
  // The cards by their place in the deck, and the pictures of those face up.
  std::map<int, const TouchTarget*> cards;
  for (const TouchTarget& t : targets_)
    if (t.name.rfind("card ", 0) == 0) cards[std::stoi(t.name.substr(5))] = &t;
  const bool anyFaceDown = std::any_of(cards.begin(), cards.end(), [](const auto& c) { return c.second->enabled; });
  if (!anyFaceDown) {
    // Every card is up: the board is done.
    if (!boardCounted_) {
      boardCounted_ = true;
      ++boardsFinished_;
      ++boardsHere_;
    }
    // Now and then the child taps the star instead of waiting for it.
    if (const TouchTarget* star = target("star"); star && chance(0.02)) tap(star->point, now);
    return;
  }
  // Two or three boards, then back to the menu, before the first move (two cards).
  if (boardsHere_ >= 2 && cardsTapped_ < 2 && chance(0.5)) {
    boardsHere_ = 0;
    if (const TouchTarget* back = target("back")) tap(back->point, now);
    return;
  }
  for (const auto& [i, card] : cards)
    if (!card->shows.empty()) memory_[i] = card->shows;
  if (!game.isSettled()) return;

  std::vector<int> faceDown, unknown;
  for (const auto& [i, card] : cards) {
    if (!card->enabled) continue;
    faceDown.push_back(i);
    if (!memory_.count(i)) unknown.push_back(i);
  }
  auto known = [&](const std::string& picture, int except) {
    for (int i : faceDown)
      if (i != except && memory_.count(i) && memory_[i] == picture) return i;
    return -1;
  };
  auto anyOf = [&](const std::vector<int>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  };
  // The first card of a turn is the one face up without its pair.
  std::map<std::string, int> faceUp;
  for (const auto& [i, card] : cards)
    if (!card->shows.empty()) ++faceUp[card->shows];
  const auto first = std::find_if(faceUp.begin(), faceUp.end(), [](const auto& p) { return p.second % 2 == 1; });
  int pick = -1;
  if (first != faceUp.end()) {
    pick = known(first->first, -1);
  } else {
    for (int i : faceDown)
      if (memory_.count(i) && known(memory_[i], i) >= 0) {
        pick = i;
        break;
      }
  }
  if (pick < 0) pick = anyOf(unknown.empty() ? faceDown : unknown);
  // A good memory, not a perfect one.
  if (!memory_.empty() && chance(0.08)) memory_.erase(memory_.begin());
  tap(cards[pick]->point, now);
  ++cardsTapped_;
  nextAction_ = now + pause(0.45, 1.1);
}

void DemoPlayer::useMenu(const Layer& menu, double now) {
  // While the rate-us popup is shown it is all there is.
  if (const TouchTarget* close = target("close")) {
    tap(close->point, now);
    nextAction_ = now + pause(0.6, 1.0);
    return;
  }
  const TouchTarget* play = target("play");
  if (!play || !play->enabled || !menu.isSettled()) return;  // leaving, or still moving
  // The first menu's intro: its big play button.
  if (const TouchTarget* start = target("start")) {
    tap(start->point, now);
    nextAction_ = now + 3.5;  // the strips slide in
    return;
  }
  // Every third visit goes to the settings.
  if (menuVisits_ % 3 == 2) {
    if (const TouchTarget* settings = target("settings")) tap(settings->point, now);
    return;
  }
  // Tap the number of pairs, drag the theme frame (over the chosen theme) to the theme,
  // then play.
  if (values_.currentPairsNumber != plannedPairs_ && menuTries_++ < 4) {
    if (const TouchTarget* pairs = target("pairs " + std::to_string(plannedPairs_))) tap(pairs->point, now);
    nextAction_ = now + pause(0.8, 1.4);
    return;
  }
  const TouchTarget* theme = target("theme " + std::to_string(plannedTheme_));
  const TouchTarget* chosen = target("theme " + std::to_string(values_.currentThemeNumber));
  if (theme && chosen && values_.currentThemeNumber != plannedTheme_ && menuTries_++ < 8) {
    drag(chosen->point, theme->point, now, 0.6);
    nextAction_ = now + pause(1.0, 1.6);
    return;
  }
  tap(play->point, now);
  nextAction_ = now + 1.0;
}

void DemoPlayer::useSettings(double now) {
  switch (settingsStep_++) {
    case 0: {
      // Slide the music a little, somewhere between quiet and loud.
      const float to = std::uniform_real_distribution<float>(0.3f, 0.9f)(random_);
      if (const TouchTarget* slider = target("slider music"); slider && slider->track) {
        const TouchTarget::Track& t = *slider->track;
        drag(t.pointOf(t.value), t.start + (t.end - t.start) * to, now, 0.7);
      }
      break;
    }
    case 1: {
      // The language not chosen is the one a tap changes.
      const TouchTarget* english = target("english");
      const TouchTarget* other = english && english->enabled ? english : target("polish");
      if (other) tap(other->point, now);
      break;
    }
    default:
      if (const TouchTarget* back = target("back")) tap(back->point, now);
      break;
  }
  nextAction_ = now + pause(1.0, 1.8);
}

}  // namespace zuka
