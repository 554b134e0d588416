/*
 * Turns frame time into node changes: step() adds up dt and either hands the progress to update()
 * or, once the duration is reached, calls finish(). Moves, scales, rotations and fades read the
 * node in start() and write it afterwards, so start() has to come first in each run. Composites
 * drive the parts they own through the same start, update and finish calls, not through step().
 * bind() goes down the same tree and stores the owner and epoch that isAlive() compares, which is
 * how a composite notices mid-step that its timeline was cancelled.
 */
#include "platform/core/Action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/core/Node.h"

namespace zuka {

namespace {
Vec2 cubicBezier(Vec2 c1, Vec2 c2, Vec2 end, double t) {
  // The curve starts at the origin; the caller adds the start point.
  const double u = 1 - t;
  // The start point's weight, u cubed, is left out because that point is the origin. At t = 0.5
  // the weights are 0.375, 0.375 and 0.125.
  const auto k1 = static_cast<float>(3 * t * u * u);
  const auto k2 = static_cast<float>(3 * t * t * u);
  const auto k3 = static_cast<float>(t * t * t);
  return c1 * k1 + c2 * k2 + end * k3;
}

// A part that never ends would be cut off at once by the action holding it.
void refuseEndless(const Action& part) {
  (void)part;
  assert(!part.endless() &&
         "a repeat-forever never ends, so it cannot be part of another action: run it on a node as a timeline of "
         "its own");
}
}  // namespace

void Action::bind(Node& owner, std::uint32_t epoch) {
  owner_ = &owner;
  epoch_ = epoch;
}

void Action::start(Node& target) {
  target_ = &target;
  elapsed_ = 0;
  done_ = false;
}

void Action::step(double dt) {
  elapsed_ += dt;
  if (duration_ > 0 && elapsed_ + kTimeEpsilon < duration_) return update(elapsed_ / duration_);
  finish();
  // Written after finish() has run any call-back, so the action object must still exist when that
  // call-back returns.
  done_ = true;
}

// An action that was never bound counts as alive. A bound one reads its owner here, so the owner
// must outlive it.
bool Action::isAlive() const { return owner_ == nullptr || owner_->actionEpoch() == epoch_; }

// --- moves

void MoveBy::start(Node& target) {
  Action::start(target);
  start_ = previous_ = target.position();
}

void MoveBy::update(double t) {
  // Whatever else moved the node since our last update shifts our path too, so that
  // moves running side by side add up.
  start_ += target_->position() - previous_;
  // Example: with a start of 0 and a delta of 100, t = 0.5 puts the node at 50. If another move
  // then pushes it to 60, start_ becomes 10 and t = 0.6 gives 70.
  const Vec2 p = start_ + delta_ * static_cast<float>(t);
  target_->setPosition(p);
  previous_ = p;
}

void MoveTo::start(Node& target) {
  MoveBy::start(target);
  origin_ = start_;
  // Worked out anew in each run, so a repeated move heads for the same end from wherever the node
  // now is.
  delta_ = end_ - start_;
}

void MoveTo::finish() {
  start_ += target_->position() - previous_;
  // Uses end_ itself rather than start plus delta, which could miss it by float rounding. The
  // bracket is what other moves added: an end of 100 with 10 added lands on 110.
  const Vec2 p = end_ + (start_ - origin_);
  target_->setPosition(p);
  previous_ = p;
}

void BezierMove::start(Node& target) {
  Action::start(target);
  start_ = previous_ = origin_ = target.position();
  // Absolute points become offsets here, because cubicBezier() works from the origin.
  rc1_ = relative_ ? c1_ : c1_ - start_;
  rc2_ = relative_ ? c2_ : c2_ - start_;
  rend_ = relative_ ? end_ : end_ - start_;
}

void BezierMove::update(double t) {
  start_ += target_->position() - previous_;
  place(start_ + cubicBezier(rc1_, rc2_, rend_, t));
}

void BezierMove::finish() {
  start_ += target_->position() - previous_;
  place(relative_ ? start_ + rend_ : end_ + (start_ - origin_));
}

void BezierMove::place(Vec2 p) {
  target_->setPosition(p);
  // Must record exactly what was set, so that the next difference holds only movement made by
  // others.
  previous_ = p;
}

// --- scale, rotation, opacity

void ScaleTo::start(Node& target) {
  Action::start(target);
  startX_ = target.scaleX();
  startY_ = target.scaleY();
}

void ScaleTo::update(double t) {
  const auto k = static_cast<float>(t);
  target_->setScale(startX_ + (endX_ - startX_) * k, startY_ + (endY_ - startY_) * k);
}

void ScaleTo::finish() { target_->setScale(endX_, endY_); }

void RotateBy::start(Node& target) {
  Action::start(target);
  start_ = target.rotation();
}

// Counts from the starting angle, not the current one, so a rotation set by something else during
// the run is overwritten.
void RotateBy::update(double t) { target_->setRotation(start_ + angle_ * static_cast<float>(t)); }

void FadeTo::start(Node& target) {
  Action::start(target);
  start_ = target.opacity();
}

void FadeTo::update(double t) {
  const double v = start_ + (end_ - start_) * t;
  // Clamped before narrowing, since a negative value would wrap: fading 255 to 0 at t = 1.1 gives
  // -25.5, which becomes 0.
  target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))));
}

void FadeTo::finish() { target_->setOpacity(end_); }

// --- instants

void CallFunc::start(Node& target) {
  Action::start(target);
  called_ = false;
}

void CallFunc::update(double) {
  if (called_) return;
  // Set before the call, so an update reached from inside fn_ cannot run it twice; start() re-arms
  // it for the next run.
  called_ = true;
  if (fn_) fn_();
}

void SetVisible::update(double) { target_->setVisible(visible_); }

// --- composites

namespace {
double sumDurations(const std::vector<ActionPtr>& v) {
  double total = 0;
  for (const auto& a : v) total += a->duration();
  return total;
}
double maxDuration(const std::vector<ActionPtr>& v) {
  double longest = 0;
  for (const auto& a : v) longest = std::max(longest, a->duration());
  return longest;
}
}  // namespace

Sequence::Sequence(std::vector<ActionPtr> steps) : Action(sumDurations(steps)), steps_(std::move(steps)) {
  double at = 0;
  for (const auto& s : steps_) {
    assert(s && "Sequence: a step is null");
    refuseEndless(*s);
    // Steps of 1, 0 and 2 seconds begin at 0, 1 and 1, and the sequence lasts 3.
    begins_.push_back(at);
    at += s->duration();
  }
}

void Sequence::bind(Node& owner, std::uint32_t epoch) {
  Action::bind(owner, epoch);
  for (auto& s : steps_) s->bind(owner, epoch);
}

void Sequence::start(Node& target) {
  Action::start(target);
  // No step is started yet: each one starts when its turn comes, so it reads the node as the
  // earlier steps left it.
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::update(double t) { advance(t * duration(), false); }

void Sequence::finish() { advance(duration(), true); }

// Runs the steps up to the sequence's time `now`.
void Sequence::advance(double now, bool atEnd) {
  while (current_ < steps_.size()) {
    Action& s = *steps_[current_];
    const double begin = begins_[current_];
    const double d = s.duration();
    const bool endsWithSequence = begin + d + kTimeEpsilon >= duration();
    // Holds back instants at the very end until finish(), as eased time may touch the end and
    // swing back. It also keeps a zero d away from the division below.
    if (!atEnd && (now + kTimeEpsilon < begin || (d <= 0 && endsWithSequence))) break;
    if (!currentStarted_) {
      s.start(*target_);
      currentStarted_ = true;
    }
    // Example: steps of 1 and 2 seconds at now = 1.5. The first finishes, then the loop starts the
    // second and updates it at 0.25. With atEnd, every remaining step is started and finished in
    // order, even if one long frame skipped it.
    const bool ends = atEnd || (!endsWithSequence && now - begin + kTimeEpsilon >= d);
    if (ends)
      s.finish();
    else
      s.update((now - begin) / d);
    if (!isAlive()) return;  // a call-back stopped this timeline
    if (!ends) break;
    ++current_;
    currentStarted_ = false;
  }
}

Spawn::Spawn(std::vector<ActionPtr> parts) : Action(maxDuration(parts)), parts_(std::move(parts)) {
  for (const auto& p : parts_) refuseEndless(*p);
  finished_.assign(parts_.size(), false);
}

void Spawn::bind(Node& owner, std::uint32_t epoch) {
  Action::bind(owner, epoch);
  for (auto& p : parts_) p->bind(owner, epoch);
}

void Spawn::start(Node& target) {
  Action::start(target);
  std::fill(finished_.begin(), finished_.end(), false);
  for (auto& p : parts_) p->start(target);
}

void Spawn::update(double t) { advance(t * duration(), false); }

void Spawn::finish() { advance(duration(), true); }

void Spawn::advance(double now, bool atEnd) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    if (finished_[i]) continue;
    Action& p = *parts_[i];
    const double d = p.duration();
    const bool endsWithSpawn = d + kTimeEpsilon >= duration();
    // With parts of 1 and 2 seconds at now = 1.2, the first finishes and the second is updated at
    // 0.6. A finished part stays finished even if eased time runs back.
    const bool ends = atEnd || (!endsWithSpawn && now + kTimeEpsilon >= d);
    if (ends)
      p.finish();
    else if (d > 0)
      p.update(now / d);
    if (!isAlive()) return;
    finished_[i] = ends;
  }
}

RepeatForever::RepeatForever(ActionPtr inner) : Action(0), inner_(std::move(inner)) {
  assert(inner_ && "RepeatForever: the repeated action is null");
  refuseEndless(*inner_);
  assert(inner_->duration() > 0 && "RepeatForever: the repeated action needs a duration above 0");
}

void RepeatForever::bind(Node& owner, std::uint32_t epoch) {
  Action::bind(owner, epoch);
  inner_->bind(owner, epoch);
}

void RepeatForever::start(Node& target) {
  Action::start(target);
  inPeriod_ = 0;
  inner_->start(target);
}

void RepeatForever::step(double dt) {
  const double period = inner_->duration();
  inPeriod_ += dt;
  // Example: a period of 0.5 with 0.4 already in and dt = 0.7 makes 1.1, so two rounds finish and
  // the third is updated at 0.2. A period of 0 would never leave this loop.
  while (inPeriod_ + kTimeEpsilon >= period) {
    inner_->finish();
    if (!isAlive()) return;
    // The epsilon can end a round slightly early, which would leave a tiny negative remainder.
    inPeriod_ = std::max(0.0, inPeriod_ - period);
    // Starting again re-reads the node, so relative moves build up from round to round.
    inner_->start(*target_);
  }
  inner_->update(inPeriod_ / period);
}

TargetedAction::TargetedAction(Node& other, ActionPtr inner)
    : Action(inner->duration()), other_(&other), inner_(std::move(inner)) {
  refuseEndless(*inner_);
}

void TargetedAction::bind(Node& owner, std::uint32_t epoch) {
  Action::bind(owner, epoch);
  // The inner action is tied to the owner, not to other_: stopping the owner's actions cancels it.
  // other_ is a plain pointer, so that node must outlive the action.
  inner_->bind(owner, epoch);
}

void TargetedAction::start(Node& target) {
  Action::start(target);
  inner_->start(*other_);
}

void TargetedAction::update(double t) { inner_->update(t); }

void TargetedAction::finish() { inner_->finish(); }

Ease::Ease(EaseKind kind, float param, ActionPtr inner)
    : Action(inner->duration()), kind_(kind), param_(param), inner_(std::move(inner)) {
  refuseEndless(*inner_);
}

void Ease::bind(Node& owner, std::uint32_t epoch) {
  Action::bind(owner, epoch);
  inner_->bind(owner, epoch);
}

void Ease::start(Node& target) {
  Action::start(target);
  inner_->start(target);
}

void Ease::update(double t) { inner_->update(apply(kind_, param_, t)); }

// Skips the curve, so the inner action lands on its exact end whatever the ease returns near 1.
void Ease::finish() { inner_->finish(); }

double Ease::apply(EaseKind kind, float param, double t) {
  switch (kind) {
    // With a rate of 2, t = 0.5 gives 0.25 here and about 0.707 for Out.
    case EaseKind::In: return std::pow(t, static_cast<double>(param));
    case EaseKind::Out: return std::pow(t, 1.0 / static_cast<double>(param));
    case EaseKind::ElasticOut: {
      // At t = 1 the formula can still be off by up to about 0.001, so the ends are returned as
      // they are.
      if (t <= 0 || t >= 1) return t;
      const double period = param;
      // With a period of 0.3, t = 0.1 gives 0.5 * 0.5 + 1 = 1.25, a quarter past the end.
      return std::pow(2.0, -10.0 * t) * std::sin((t - period / 4) * 2 * std::numbers::pi / period) + 1;
    }
  }
  return t;
}

// --- builders

namespace act {
ActionPtr moveBy(double d, Vec2 delta) { return std::make_unique<MoveBy>(d, delta); }
ActionPtr moveTo(double d, Vec2 end) { return std::make_unique<MoveTo>(d, end); }
ActionPtr bezierTo(double d, Vec2 c1, Vec2 c2, Vec2 end) { return std::make_unique<BezierMove>(d, c1, c2, end, false); }
ActionPtr bezierBy(double d, Vec2 c1, Vec2 c2, Vec2 end) { return std::make_unique<BezierMove>(d, c1, c2, end, true); }
ActionPtr scaleTo(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
ActionPtr scaleTo(double d, float sx, float sy) { return std::make_unique<ScaleTo>(d, sx, sy); }
ActionPtr rotateBy(double d, float degrees) { return std::make_unique<RotateBy>(d, degrees); }
// Fades from the node's opacity at the start, so a node already at 255 shows no change.
ActionPtr fadeIn(double d) { return std::make_unique<FadeTo>(d, 255); }
ActionPtr fadeOut(double d) { return std::make_unique<FadeTo>(d, 0); }
ActionPtr fadeTo(double d, std::uint8_t opacity) { return std::make_unique<FadeTo>(d, opacity); }
ActionPtr delay(double d) { return std::make_unique<DelayTime>(d); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<CallFunc>(std::move(fn)); }
ActionPtr hide() { return std::make_unique<SetVisible>(false); }
ActionPtr show() { return std::make_unique<SetVisible>(true); }
ActionPtr repeatForever(ActionPtr inner) { return std::make_unique<RepeatForever>(std::move(inner)); }
ActionPtr targeted(Node& other, ActionPtr inner) { return std::make_unique<TargetedAction>(other, std::move(inner)); }
ActionPtr easeIn(float rate, ActionPtr inner) { return std::make_unique<Ease>(EaseKind::In, rate, std::move(inner)); }
ActionPtr easeOut(float rate, ActionPtr inner) { return std::make_unique<Ease>(EaseKind::Out, rate, std::move(inner)); }
ActionPtr elasticOut(float period, ActionPtr inner) {
  return std::make_unique<Ease>(EaseKind::ElasticOut, period, std::move(inner));
}
}  // namespace act

}  // namespace zuka
