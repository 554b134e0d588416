#include "hosts/DemoPlayer.h"

#include <algorithm>
#include <vector>

#include "game/GameScene.h"
#include "menus/MainScene.h"
#include "menus/SettingScene.h"

namespace zuka {

namespace {
constexpr int kDemoFinger = 7;

Vec2 centreOf(const Node& n) {
  const Size s = n.contentSize();
  return n.convertToWorldSpace({s.width * 0.5f, s.height * 0.5f});
}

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

void DemoPlayer::beforeFrame(double now) {
  while (!steps_.empty() && steps_.front().at <= now + 1e-9) {
    const Step s = steps_.front();
    steps_.pop_front();
    director_.dispatchTouches(s.phase, {{kDemoFinger, s.point}});
  }
  Scene* scene = director_.runningScene();
  if (!scene || director_.isInTransition() || !steps_.empty() || now < nextAction_) return;
  Layer* screen = scene->screen();
  if (screen != screen_) {
    // A new screen: give it a moment, as a child would look first.
    screen_ = screen;
    nextAction_ = now + pause(0.6, 1.2);
    memory_.clear();
    boardCounted_ = false;
    settingsStep_ = 0;
    menuTries_ = 0;
    if (dynamic_cast<MainScene*>(screen)) {
      ++menuVisits_;
      // Small boards mostly: a child's attention.
      static const int kPairs[] = {2, 4, 4, 6, 8};
      plannedPairs_ = kPairs[std::uniform_int_distribution<int>(0, 4)(random_)];
      plannedTheme_ = std::uniform_int_distribution<int>(0, 4)(random_);
    }
    return;
  }
  if (auto* game = dynamic_cast<GameScene*>(screen)) return playBoard(*game, now);
  if (auto* menu = dynamic_cast<MainScene*>(screen)) return useMenu(*menu, now);
  if (auto* settings = dynamic_cast<SettingScene*>(screen)) return useSettings(*settings, now);
}

void DemoPlayer::playBoard(GameScene& game, double now) {
  Board& board = game.board();
  if (game.isLevelFinished()) {
    if (!boardCounted_) {
      boardCounted_ = true;
      ++boardsFinished_;
      ++boardsHere_;
    }
    // Now and then the child taps the star instead of waiting for it.
    if (game.isGiftStarActive() && game.giftStar() && game.giftStar()->position() == game.giftStarRestPosition() &&
        chance(0.02))
      tap(centreOf(*game.giftStar()), now);
    return;
  }
  // Two or three boards, then back to the menu.
  if (boardsHere_ >= 2 && board.pairsFound == 0 && board.movesNumber == 0 && chance(0.5)) {
    boardsHere_ = 0;
    tap(centreOf(*game.backButton()), now);
    return;
  }
  for (std::size_t i = 0; i < board.cardsTab.size(); ++i)
    if (board.cardsTab[i].showed == 1) memory_[static_cast<int>(i)] = board.cardsTab[i].cardNumber;
  if (board.cardsBusy()) return;

  std::vector<int> faceDown, unknown;
  for (std::size_t i = 0; i < board.cardsTab.size(); ++i) {
    if (board.cardsTab[i].showed != 0) continue;
    faceDown.push_back(static_cast<int>(i));
    if (!memory_.count(static_cast<int>(i))) unknown.push_back(static_cast<int>(i));
  }
  if (faceDown.empty()) return;
  auto known = [&](int number, int except) {
    for (int i : faceDown)
      if (i != except && memory_.count(i) && memory_[i] == number) return i;
    return -1;
  };
  auto anyOf = [&](const std::vector<int>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  };
  int pick = -1;
  const bool oneShown = board.showedCards == 1 && board.firstCard;
  if (oneShown) {
    const int first = static_cast<int>(board.firstCard - board.cardsTab.data());
    pick = known(board.firstCard->cardNumber, first);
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
  tap(centreOf(*board.cardsTab[pick].cardBack), now);
  nextAction_ = now + pause(0.45, 1.1);
}

void DemoPlayer::useMenu(MainScene& menu, double now) {
  if (menu.isLeaving()) return;
  if (menu.rateusShown()) {
    tap(centreOf(*menu.rateusCloseButton()), now);
    nextAction_ = now + pause(0.6, 1.0);
    return;
  }
  if (menu.introRunning() && menu.enterPlayButton()->numberOfRunningActions() == 0) {
    tap(centreOf(*menu.enterPlayButton()), now);
    nextAction_ = now + 3.5;  // the strips slide in
    return;
  }
  if (menu.pairsFrame()->numberOfRunningActions() > 0 || menu.themeFrame()->numberOfRunningActions() > 0 ||
      menu.buttonsLayer()->numberOfRunningActions() > 0)
    return;
  // Every third visit goes to the settings.
  if (menuVisits_ % 3 == 2) {
    tap(centreOf(*menu.settingsButton()), now);
    return;
  }
  // Tap the number of pairs, drag the theme frame to the theme, then play.
  if (values_.currentPairsNumber != plannedPairs_ && menuTries_++ < 4) {
    for (const auto& b : menu.pairsButtons())
      if (b.pairsNumber == plannedPairs_) tap(centreOf(*b.button), now);
    nextAction_ = now + pause(0.8, 1.4);
    return;
  }
  for (const auto& b : menu.themesButtons())
    if (b.themeNumber == plannedTheme_ && values_.currentThemeNumber != plannedTheme_ && menuTries_++ < 8) {
      drag(centreOf(*menu.themeFrame()), centreOf(*b.button), now, 0.6);
      nextAction_ = now + pause(1.0, 1.6);
      return;
    }
  tap(centreOf(*menu.playButton()), now);
  nextAction_ = now + 1.0;
}

void DemoPlayer::useSettings(SettingScene& settings, double now) {
  switch (settingsStep_++) {
    case 0: {
      // Slide the music a little, somewhere between quiet and loud.
      Slider& slider = *settings.musicSlider();
      const float to = std::uniform_real_distribution<float>(0.3f, 0.9f)(random_);
      const Size s = slider.contentSize();
      const float at = static_cast<float>(slider.value()) / static_cast<float>(slider.maxValue());
      drag(slider.convertToWorldSpace({s.width * at, s.height / 2}),
           slider.convertToWorldSpace({s.width * to, s.height / 2}), now, 0.7);
      break;
    }
    case 1: {
      // The button of the language not chosen carries the dimming overlay.
      Sprite* other = settings.englishButton()->childByTag(SettingScene::kOverlayTag)->isVisible()
                          ? settings.englishButton()
                          : settings.polishButton();
      tap(centreOf(*other), now);
      break;
    }
    default: tap(centreOf(*settings.backButton()), now); break;
  }
  nextAction_ = now + pause(1.0, 1.8);
}

}  // namespace zuka
