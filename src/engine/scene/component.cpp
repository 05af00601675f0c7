/*
 * Governs when a component is live and connects it to the world's phase lists and the scheduler.
 * Wake has to come first: until then RefreshLive keeps the component from going live. After that,
 * RefreshLive acts on each change of the enabled flag or the object's state that alters the
 * outcome. Routines and delayed calls go to the same scheduler under different kinds, so either
 * can be cancelled alone.
 */
#include "engine/scene/component.h"

#include <limits>

#include "engine/routines/scheduler.h"
#include "engine/scene/world.h"

namespace tf {
namespace {

// Two values that no real offset takes. Zero would not do, as a cast often gives the component's
// own address.
constexpr std::ptrdiff_t kNotAsked = std::numeric_limits<std::ptrdiff_t>::min();
constexpr std::ptrdiff_t kNoMatch = kNotAsked + 1;

Routine IECall(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

size_t detail::NextQueryId() {
  static size_t next = 0;
  return next++;
}

void* Component::Cast(const ComponentQuery& query) {
  if (query.id >= casts->size()) casts->resize(query.id + 1, kNotAsked);
  // The first query with an id does the real cast and stores the distance from this component to
  // the result; later ones just add it. Components may therefore share a table only if they have
  // the same concrete type. A failed cast is remembered too.
  std::ptrdiff_t& offset = (*casts)[query.id];
  auto* self = reinterpret_cast<std::byte*>(this);
  if (offset == kNotAsked) {
    auto* found = static_cast<std::byte*>(query.cast(this));
    offset = found ? found - self : kNoMatch;
  }
  return offset == kNoMatch ? nullptr : self + offset;
}

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshLive();
}

void Component::RemoveComponent() { Global<World>().removedComponents.emplace_back(this); }

RoutineHandle Component::Run(Routine routine) {
  if (!object->IsActive()) return {};
  return Global<Scheduler>().Start(*this, std::move(routine), RoutineTask::Kind::routine);
}

void Component::StopRoutines() { Scheduler::StopAll(*this, RoutineTask::Kind::routine); }

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
  return Global<Scheduler>().Start(*this, IECall(seconds, std::move(call)), RoutineTask::Kind::delayedCall);
}

void Component::CancelCalls() { Scheduler::StopAll(*this, RoutineTask::Kind::delayedCall); }

void Component::WatchMoves() {
  if (std::ranges::find(object->moveWatchers, this) == object->moveWatchers.end()) object->moveWatchers.push_back(this);
}

void Component::OnUpdate() { Global<World>().Unlist(*this, Tick::update, kNeverTicks); }

void Component::OnAnimate() { Global<World>().Unlist(*this, Tick::animate, kNeverTicks); }

void Component::OnLateUpdate() { Global<World>().Unlist(*this, Tick::lateUpdate, kNeverTicks); }

void Component::Wake() {
  if (woken || !object->IsActive()) return;
  // Set before the hook, so that OnWake cannot run twice if it leads back here.
  woken = true;
  OnWake();
}

// Compares with the state last announced, so hooks that toggle the object again still come in pairs.
void Component::RefreshLive() {
  const bool shouldLive = woken && enabled && object->IsActive();
  if (live == shouldLive) return;
  // Stored before the hooks run: if OnEnable calls SetEnabled(false), the nested call finds live
  // true and shouldLive false, and OnDisable runs inside OnEnable.
  live = shouldLive;
  if (live) {
    Global<World>().List(*this);
    OnEnable();
  } else {
    Global<World>().Unlist(*this);
    OnDisable();
  }
}

}  // namespace tf
