#pragma once
// A settings screen on a screen bed, with stand-in picture sizes that match the child
// positions the screen uses (the overlays and crosses sit at their pictures' centres),
// and one log of everything that leaves the app (analytics events and opened pages) in
// the order it happened, each noted with whether the hold gate was shown at that moment.

#include <optional>
#include <string>
#include <vector>

#include "bridge/HelperClass.h"
#include "menus/SettingScene.h"
#include "testbed/ScreenBed.h"

namespace zuka::testing {

struct SettingSceneTestBed {
  struct Outside : HostCalls, WebOpener {
    explicit Outside(Harness& h) : forward(h) {}
    struct Entry {
      std::string what;  // "event <description>" or "open <address>"
      bool gateShown;
    };
    void callStatic(const std::string& className, const std::string& method, const std::string& signature,
                    const std::vector<std::string>& args) override {
      forward.host.callStatic(className, method, signature, args);
      log.push_back({"event " + (args.size() == 3 ? args[2] : std::string("?")), gateShown()});
    }
    void open(const std::string& address) override {
      forward.web.open(address);
      log.push_back({"open " + address, gateShown()});
    }
    bool gateShown() const { return screen && screen->holdPicture()->isVisible(); }

    Harness& forward;
    SettingScene* screen = nullptr;
    std::vector<Entry> log;
  };

  explicit SettingSceneTestBed(Size frame = {640, 1136}) : bed(frame), outside(bed.h) {
    FakeAssets& a = bed.h.assets;
    a.setSize("suwaki_dzwiekow_1.png", {300, 40});
    a.setSize("galka_glosnosci.png", {50, 50});
    a.setSize("langEnglish.png", {164, 105});
    a.setSize("langPolish.png", {147, 105});
    a.setSize("are_You_sure_V.png", {40, 40});
    a.setSize("usta_language.png", {188, 75});
    a.setSize("usta_language_krzyzyk.png", {60, 60});
    a.setSize("privacy_policy.png", {300, 80});
    a.setSize("btn_back.png", {90, 90});
    a.setSize("hold for 2 sec.png", {166, 80});
    a.setSize("czasomierz_obwodka.png", {23, 24});
    a.setSize("czasomierz_wypelnienie.png", {15, 16});
    bindContext();
  }

  // Switches to the built pictures, sheets and font; false when there are none.
  bool useRealAssets() {
    if (!bed.useRealAssets()) return false;
    bindContext();
    return true;
  }

  // Opens the screen with the given stored levels (already loaded, as the launch does).
  SettingScene* open(float sound = 0.8f, float music = 0.8f) {
    bed.values.isSoundOn = sound;
    bed.values.isMusicOn = music;
    auto scene = makeScreen<SettingScene>(*ctx);
    screen = outside.screen = dynamic_cast<SettingScene*>(scene->screen());
    bed.h.director.runWithScene(std::move(scene));
    bed.h.director.step(0);
    return screen;
  }

  // The scene point at the centre of a node's picture.
  static Vec2 centre(const Node& n) {
    const Size s = n.contentSize();
    return n.convertToWorldSpace({0.5f * s.width, 0.5f * s.height});
  }
  // The scene point at `fraction` of a slider's bar, on its middle line.
  static Vec2 along(const Slider& slider, float fraction) {
    const Size s = slider.contentSize();
    return slider.convertToWorldSpace({fraction * s.width, 0.5f * s.height});
  }
  // Drags a slider's knob to step `value` of its 8 and lets go.
  void dragSlider(const Slider& slider, int value) {
    bed.h.press(along(slider, static_cast<float>(slider.value()) / 8.0f));
    bed.h.moveTo(along(slider, static_cast<float>(value) / 8.0f));
    bed.h.release(along(slider, static_cast<float>(value) / 8.0f));
  }
  std::vector<std::string> outsideCalls() const {
    std::vector<std::string> out;
    for (const auto& e : outside.log) out.push_back(e.what);
    return out;
  }

  // The bed's own context, with analytics and pages going through the outside log.
  void bindContext() {
    const ServiceSet s = bed.ctx().services;
    ctx.emplace(SceneContext{bed.h.director,
                             {s.audio, s.store, outside, s.clock, s.random, outside, s.assets, s.diagnostics},
                             bed.values,
                             bed.ctx().frames,
                             bed.config,
                             bed.screens});
    HelperClass::getInstance().bind(outside, bed.h.clock, bed.h.audio, bed.values, bed.config);
  }

  ScreenBed bed;
  Outside outside;
  std::optional<SceneContext> ctx;
  SettingScene* screen = nullptr;
};

}  // namespace zuka::testing
