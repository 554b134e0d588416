#pragma once
// A small test bed for the engine: a director with a frame size, a full set of
// recording services, and input in world points. Time moves in whole frames of 1/60 s
// unless a test steps an exact amount.

#include <memory>

#include "platform/core/Director.h"
#include "platform/core/SpriteSheet.h"
#include "platform/testing/Recorders.h"

namespace zuka::testing {

class Harness {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit Harness(Size frame = {640, 1136}, std::uint32_t seed = 1);

  Director director;
  RecordingAudio audio;
  MemoryStore store;
  RecordingWebOpener web;
  RecordingHostCalls host;
  VirtualClock clock{director};
  SeededRandom random;
  RecordingDiagnostics diagnostics;
  FakeAssets assets{&diagnostics};
  SpriteFrameCache frames{assets, diagnostics};

  ServiceSet services();

  void step(double seconds) { director.step(seconds); }
  void stepFrames(int count = 1);
  // Whole frames covering at least `seconds`.
  void stepSeconds(double seconds);

  // A touch begins at `p`; with tap it ends one frame later.
  void press(Vec2 p, int id = 0);
  void moveTo(Vec2 p, int id = 0);
  void release(Vec2 p, int id = 0);
  void cancel(Vec2 p, int id = 0);
  void tap(Vec2 p, int id = 0);
  void backKey() { director.dispatchKeyReleased(Key::Back); }
};

}  // namespace zuka::testing
