#pragma once
// A main menu on a screen bed, with the picture sizes the menu's layout depends on and
// a few ways to reach its nodes by touch. Strip geometry is checked against these
// stand-in sizes, so that the expected places do not move when the art changes.

#include <functional>

#include "cards/Theme.h"
#include "menus/MainScene.h"
#include "testbed/ScreenBed.h"

namespace zuka::testing {

struct MainSceneTestBed {
  // Pairs buttons are 110 high, so buttons stand 121 apart and the pairs inner bar's
  // highest place is 284 - 55 = 229; theme buttons are 115 high, 126.5 apart.
  static constexpr float kPairsPitch = 121;
  static constexpr float kThemePitch = 126.5f;
  static constexpr float kPairsBarMax = 229;

  explicit MainSceneTestBed(Size frame = {640, 1136}) : bed(frame) {
    FakeAssets& a = bed.h.assets;
    a.setSize("tlo_menu_b_krecone.png", {1310, 1310});
    a.setSize("wybor_il_par.png", {115, 110});
    for (int n = 2; n <= 18; n += 2) a.setSize(std::to_string(n) + "par.png", {96, 84});
    a.setSize("wybor_poziomu.png", {135, 130});
    a.setSize("wybor_swiata.png", {135, 135});
    for (const Theme& t : themes()) a.setSize(t.menuPicture, {115, 115});
    a.setSize("play.png", {200, 200});
    a.setSize("btn_setting.png", {92, 92});
    for (const char* t : {"MENU_Z.png", "MENU_U.png", "MENU_K.png", "MENU_A.png", "MENU_TYL_KARTY.png"})
      a.setSize(t, {120, 150});
    a.setSize("nic.png", {4, 4});
    a.setSize("MENU_KIDS.png", {300, 120});
    a.setSize("MENU_GWIAZDA.png", {130, 130});
    a.setSize("star.png", {64, 64});
    a.setSize("popup_v1.png", {583, 316});
    a.setSize("rateusstar.png", {450, 240});
    a.setSize("rateustext.png", {560, 200});
    a.setSize("rateus.png", {240, 76});
    a.setSize("x_v1.png", {60, 60});
    a.setSize("hold for 2 sec.png", {166, 80});
    a.setSize("czasomierz_obwodka.png", {23, 24});
    a.setSize("czasomierz_wypelnienie.png", {15, 16});
  }

  // A menu as on any visit after the first of a process: no intro.
  MainScene* openLater() {
    bed.values.enterAnimationShowed = true;
    return menu = bed.open<MainScene>();
  }
  // The first menu, handed to the director as the app does, so that its first frame
  // steps it by a whole frame; its intro's times count from now.
  MainScene* openFirst() {
    auto scene = makeScreen<MainScene>(bed.ctx());
    menu = dynamic_cast<MainScene*>(scene->screen());
    if (bed.h.director.runningScene())
      bed.h.director.replaceScene(std::move(scene));
    else
      bed.h.director.runWithScene(std::move(scene));
    return menu;
  }
  // The first menu of a process once its intro has ended (in the app's first run, so
  // without the rate-us popup).
  MainScene* openFirstAndWait() {
    openFirst();
    bed.h.stepSeconds(7);
    bed.h.audio.clear();
    return menu;
  }

  // The scene point at the centre of a node's picture.
  static Vec2 centre(const Node& n) {
    const Size s = n.contentSize();
    return n.convertToWorldSpace({0.5f * s.width, 0.5f * s.height});
  }
  void tap(const Node& n) { bed.h.tap(centre(n)); }
  Sprite& pairsButton(int pairs) const { return *menu->pairsButtons().at(pairs / 2 - 1).button; }
  Sprite& themeButton(int theme) const { return *menu->themesButtons().at(theme).button; }

  // Steps whole frames until `done` holds and returns the director's time then, or -1
  // when `limit` seconds pass first.
  double stepUntil(const std::function<bool()>& done, double limit = 10) {
    while (!done()) {
      if (bed.h.director.time() > limit) return -1;
      bed.h.stepFrames(1);
    }
    return bed.h.director.time();
  }
  int effectCount(const std::string& file) const {
    int n = 0;
    for (const auto& e : bed.h.audio.effects()) n += e.file == file;
    return n;
  }

  ScreenBed bed;
  MainScene* menu = nullptr;
};

}  // namespace zuka::testing
