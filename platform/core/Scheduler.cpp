/*
 * Keeps a list of timed call-backs and runs the due ones as update() is fed elapsed seconds.
 * Removal only marks an entry dead and additions go to the end of the list, so call-backs may
 * change the schedule while update() walks it. Dead entries are dropped once the walk is over.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/Action.h"

namespace zuka {

void Scheduler::add(Entry e) {
  unschedule(e.owner, e.key);
  e.fresh = updating_;
  entries_.push_back(std::make_unique<Entry>(std::move(e)));
}

void Scheduler::scheduleUpdate(const void* owner, const std::string& key, Callback fn, FrameNeed need) {
  add({owner, key, std::move(fn), 0, 0, false, need == FrameNeed::FollowsChanges});
}

void Scheduler::schedule(const void* owner, const std::string& key, Callback fn, double interval, double delay) {
  add({owner, key, std::move(fn), interval, delay >= 0 ? delay : interval, false});
}

void Scheduler::scheduleOnce(const void* owner, const std::string& key, Callback fn, double delay) {
  // The delay is stored as the interval too, so the call-back receives it as its time argument.
  add({owner, key, std::move(fn), delay, delay, true});
}

void Scheduler::unschedule(const void* owner, const std::string& key) {
  for (auto& e : entries_)
    if (e->owner == owner && e->key == key) e->dead = true;
}

void Scheduler::unscheduleAll(const void* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->dead = true;
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return !e->dead && e->owner == owner && e->key == key; });
}

double Scheduler::secondsUntilNextCall() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& e : entries_) {
    if (e->dead || e->followsChanges) continue;
    if (e->interval <= 0 && !e->once) return 0;
    next = std::min(next, std::max(0.0, e->untilNext));
  }
  return next;
}

void Scheduler::update(double dt) {
  updating_ = true;
  // Entries appended by a call-back lie past this count; unique_ptr keeps `e` valid when the
  // vector grows.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry* e = entries_[i].get();
    if (e->dead || e->fresh) continue;
    if (e->interval <= 0 && !e->once) {
      e->fn(static_cast<float>(dt));
      continue;
    }
    e->untilNext -= dt;
    // With interval 0.5, 0.2 left and dt 1.3, untilNext runs through -1.1, -0.6 and -0.1, making
    // three calls, and stops at 0.4. A call-back that unschedules itself ends the loop through
    // `dead`.
    while (!e->dead && e->untilNext <= kTimeEpsilon) {
      if (e->once) e->dead = true;
      e->fn(static_cast<float>(e->interval));
      if (e->once || e->interval <= 0) break;
      e->untilNext += e->interval;
    }
  }
  updating_ = false;
  std::erase_if(entries_, [](const auto& e) { return e->dead; });
  for (auto& e : entries_) e->fresh = false;
}

}  // namespace zuka
