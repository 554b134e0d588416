#pragma once
// Timed actions: a duration and an update over progress 0..1, run on a node.
//
// Rules the game relies on:
// - an action ends when its time is up: a duration of 0 jumps to the end in the first
//   step, and the step that reaches the duration sets the end value exactly;
// - before then, an eased progress beyond 0..1 (an elastic ease overshooting) is applied
//   as it is, so an elastic move, scale or fade bounces past its end and back;
// - sequences, parallels and repeats keep absolute time, so a long frame's leftover
//   carries into the next step and chains of steps do not drift;
// - relative actions are relative to the node's state when they start;
// - stopping the node's actions cancels everything still queued, even from inside a
//   call-back of the same action;
// - a repeat-forever never ends, so it runs only as a timeline of its own: as a part of
//   another action it is refused by an assertion.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Geometry.h"

namespace zuka {

class Node;

// Steps shorter than this count as having reached their end; it absorbs the rounding
// of frame times summed in floating point.
inline constexpr double kTimeEpsilon = 1e-7;

class Action {
 public:
  explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;

  double duration() const { return duration_; }

  // Ties the action to the node whose timeline holds it; stopping that node's actions
  // cancels this one. Composite actions pass it on to their parts.
  virtual void bind(Node& owner, std::uint32_t epoch);
  // Records the target's starting state. Called at the start of every run.
  virtual void start(Node& target);
  // Sets the state at progress t before the end: 0 at the start, towards 1 as time
  // goes; an ease may hand a value beyond 0..1, applied as it is.
  virtual void update(double t) = 0;
  // Sets the end state exactly: called once, when the action's time is up.
  virtual void finish() { update(1.0); }
  // Advances by dt seconds.
  virtual void step(double dt);
  // True for an action that never ends (a repeat-forever).
  virtual bool endless() const { return false; }

  bool isDone() const { return done_; }
  bool isAlive() const;
  Node* target() const { return target_; }

 protected:
  Node* target_ = nullptr;
  double elapsed_ = 0;
  bool done_ = false;

 private:
  double duration_;
  Node* owner_ = nullptr;
  std::uint32_t epoch_ = 0;
};

using ActionPtr = std::unique_ptr<Action>;

class MoveBy : public Action {
 public:
  MoveBy(double duration, Vec2 delta) : Action(duration), delta_(delta) {}
  void start(Node& target) override;
  void update(double t) override;

 protected:
  Vec2 delta_;
  Vec2 start_, previous_;
};

// Moves to an absolute place; moves running beside it on the same node add up.
class MoveTo : public MoveBy {
 public:
  MoveTo(double duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
  void start(Node& target) override;
  void finish() override;

 private:
  Vec2 end_, origin_;
};

// Cubic Bézier from the node's place through two control points to an end point. With
// `relative`, the three points are offsets from the place where the move starts.
class BezierMove : public Action {
 public:
  BezierMove(double duration, Vec2 control1, Vec2 control2, Vec2 end, bool relative)
      : Action(duration), c1_(control1), c2_(control2), end_(end), relative_(relative) {}
  void start(Node& target) override;
  void update(double t) override;
  void finish() override;

 private:
  Vec2 c1_, c2_, end_;
  bool relative_;
  Vec2 rc1_, rc2_, rend_;  // offsets from the start
  Vec2 start_, previous_, origin_;

  void place(Vec2 p);
};

class ScaleTo : public Action {
 public:
  ScaleTo(double duration, float sx, float sy) : Action(duration), endX_(sx), endY_(sy) {}
  void start(Node& target) override;
  void update(double t) override;
  void finish() override;

 private:
  float endX_, endY_, startX_ = 1, startY_ = 1;
};

class RotateBy : public Action {
 public:
  RotateBy(double duration, float degrees) : Action(duration), angle_(degrees) {}
  void start(Node& target) override;
  void update(double t) override;

 private:
  float angle_, start_ = 0;
};

class FadeTo : public Action {
 public:
  FadeTo(double duration, std::uint8_t opacity) : Action(duration), end_(opacity) {}
  void start(Node& target) override;
  // An overshoot stops at the ends of the opacity's range.
  void update(double t) override;
  void finish() override;

 private:
  std::uint8_t end_, start_ = 255;
};

class DelayTime : public Action {
 public:
  explicit DelayTime(double duration) : Action(duration) {}
  void update(double) override {}
};

class CallFunc : public Action {
 public:
  explicit CallFunc(std::function<void()> fn) : Action(0), fn_(std::move(fn)) {}
  void start(Node& target) override;
  void update(double t) override;

 private:
  std::function<void()> fn_;
  bool called_ = false;
};

class SetVisible : public Action {
 public:
  explicit SetVisible(bool visible) : Action(0), visible_(visible) {}
  void update(double t) override;

 private:
  bool visible_;
};

// Runs its steps one after the other. Eased from outside, its time may run past its
// end and back: a step that ends with the sequence (the last one and the instants after
// it) ends only when the sequence does.
class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps);
  void bind(Node& owner, std::uint32_t epoch) override;
  void start(Node& target) override;
  void update(double t) override;
  void finish() override;

 private:
  std::vector<ActionPtr> steps_;
  std::vector<double> begins_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;

  void advance(double now, bool atEnd);
};

// Runs its parts side by side; it lasts as long as its longest part, which ends only
// when the spawn does.
class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts);
  void bind(Node& owner, std::uint32_t epoch) override;
  void start(Node& target) override;
  void update(double t) override;
  void finish() override;

 private:
  std::vector<ActionPtr> parts_;
  std::vector<bool> finished_;

  void advance(double now, bool atEnd);
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(ActionPtr inner);
  void bind(Node& owner, std::uint32_t epoch) override;
  void start(Node& target) override;
  void update(double) override {}
  void step(double dt) override;
  bool endless() const override { return true; }

 private:
  ActionPtr inner_;
  double inPeriod_ = 0;
};

// Runs `inner` on another node, as a step of this node's timeline.
class TargetedAction : public Action {
 public:
  TargetedAction(Node& other, ActionPtr inner);
  void bind(Node& owner, std::uint32_t epoch) override;
  void start(Node& target) override;
  void update(double t) override;
  void finish() override;

 private:
  Node* other_;
  ActionPtr inner_;
};

enum class EaseKind { In, Out, ElasticOut };

class Ease : public Action {
 public:
  // `param` is the rate for In and Out, the period for ElasticOut.
  Ease(EaseKind kind, float param, ActionPtr inner);
  void bind(Node& owner, std::uint32_t epoch) override;
  void start(Node& target) override;
  void update(double t) override;
  void finish() override;

  // The eased progress at t; ElasticOut runs past 1 before it settles.
  static double apply(EaseKind kind, float param, double t);

 private:
  EaseKind kind_;
  float param_;
  ActionPtr inner_;
};

// Builders, so that timelines read as they run.
namespace act {
ActionPtr moveBy(double d, Vec2 delta);
ActionPtr moveTo(double d, Vec2 end);
ActionPtr bezierTo(double d, Vec2 c1, Vec2 c2, Vec2 end);
ActionPtr bezierBy(double d, Vec2 c1, Vec2 c2, Vec2 end);
ActionPtr scaleTo(double d, float s);
ActionPtr scaleTo(double d, float sx, float sy);
ActionPtr rotateBy(double d, float degrees);
ActionPtr fadeIn(double d);
ActionPtr fadeOut(double d);
ActionPtr fadeTo(double d, std::uint8_t opacity);
ActionPtr delay(double d);
ActionPtr call(std::function<void()> fn);
ActionPtr hide();
ActionPtr show();
ActionPtr repeatForever(ActionPtr inner);
ActionPtr targeted(Node& other, ActionPtr inner);
ActionPtr easeIn(float rate, ActionPtr inner);
ActionPtr easeOut(float rate, ActionPtr inner);
ActionPtr elasticOut(float period, ActionPtr inner);

template <class... A>
ActionPtr sequence(A&&... steps) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(steps)), ...);
  return std::make_unique<Sequence>(std::move(v));
}
template <class... A>
ActionPtr spawn(A&&... parts) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(parts)), ...);
  return std::make_unique<Spawn>(std::move(v));
}
}  // namespace act

}  // namespace zuka
