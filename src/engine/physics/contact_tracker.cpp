/*
 * Finds what each listening collider touches after a physics step and calls the hooks on its
 * object. Report first takes in newcomers and refreshes the index, then compares each listener's
 * touches with those of the step before and queues notices. Delivery waits until that walk is
 * over, because a hook may enable or disable colliders and so change the lists being walked.
 */
#include "engine/physics/contact_tracker.h"

namespace tf {
namespace {

// The solver leaves two solids pressed together within this of each other.
constexpr float kSolidSkin = 0.02F;

using Hook = void (IContactListener::*)(Collider&);
// Both tables are indexed by Phase, so their order must stay enter, stay, exit.
constexpr std::array<Hook, 3> kTriggerHooks = {&IContactListener::OnTriggerEnter, &IContactListener::OnTriggerStay,
                                               &IContactListener::OnTriggerExit};
constexpr std::array<Hook, 3> kCollisionHooks = {
    &IContactListener::OnCollisionEnter, &IContactListener::OnCollisionStay, &IContactListener::OnCollisionExit};

}  // namespace

// Whether it is listened to is asked at the next step, when its object has all its components.
void ContactTracker::Add(Collider& collider) { newcomers.emplace_back(&collider); }

void ContactTracker::Remove(Collider& collider) { listeners.Remove(collider.listenerSlot); }

void ContactTracker::Report(ColliderIndex& index) {
  for (Collider* collider : newcomers) {
    // A newcomer may be gone or disabled by now. It may also be waiting here twice after being
    // switched off and on, and the slot test keeps it from being listed twice.
    if (!collider || !collider->IsLive() || collider->listenerSlot || !collider->Get<IContactListener>()) continue;
    listeners.Add(collider->listenerSlot, {collider, {}});
  }
  newcomers.clear();

  index.Refresh();
  for (Listener& listener : listeners) {
    FindTouches(*listener.collider, index);
    QueueChanges(listener);
  }
  for (const Notice& notice : notices) Deliver(notice);
  notices.clear();
}

void ContactTracker::FindTouches(Collider& collider, ColliderIndex& index) {
  found.clear();
  // The area grows by the skin so that solids resting slightly apart are still found. The exact
  // test then allows that gap to two solids, and none when either is a trigger.
  index.Sweep(collider.shape.Bounds().Grown(kSolidSkin), LayersMetBy(collider.indexedLayer), [&](Collider& other) {
    const bool solid = !collider.trigger && !other.trigger;
    if (!collider.shape.Overlaps(other.shape, solid ? kSolidSkin : 0) || collider.IsJoinedTo(other)) return;
    found.push_back({&other, other.life, solid});
  });
  // The binary search in QueueChanges relies on this order, which also fixes the order of the
  // notices.
  std::ranges::sort(found, {}, &Touch::life);
}

void ContactTracker::QueueChanges(Listener& listener) {
  const auto queue = [&](const Touch& touch, Phase phase) {
    notices.push_back({listener.collider, listener.collider->life, touch, phase});
  };
  const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
    // Matching goes by life and not by pointer, so a collider disabled and enabled again between
    // steps gives an exit for its old life and an enter for the new one.
    return std::ranges::binary_search(touches, touch.life, {}, &Touch::life);
  };
  // With lives 3 and 7 before and 7 and 9 now, this queues exit for 3, then stay for 7 and enter
  // for 9. The old touches must last until both loops are done.
  for (const Touch& touch : listener.touches) {
    if (!holds(found, touch)) queue(touch, Phase::exit);
  }
  for (const Touch& touch : found) queue(touch, holds(listener.touches, touch) ? Phase::stay : Phase::enter);
  listener.touches = found;
}

void ContactTracker::Deliver(const Notice& notice) {
  Collider* other = notice.touch.other;
  // An earlier hook may have disabled the other collider, which makes an enter or stay out of
  // date. An exit still goes out, since a changed life is often the very cause of it.
  if (!other || (notice.phase != Phase::exit && other->life != notice.touch.life)) return;
  const Hook hook = (notice.touch.solid ? kCollisionHooks : kTriggerHooks)[static_cast<size_t>(notice.phase)];
  // The listener's life is tested before each component, so a hook that disables the collider ends
  // the delivery at once.
  const auto& components = notice.collider->Object().Components();
  // By index: a hook may add a component.
  for (size_t i = 0; i < components.size() && notice.collider->life == notice.life; ++i) {
    auto* listener = components[i]->As<IContactListener>();
    if (listener && components[i]->IsLive()) (listener->*hook)(*other);
  }
}

LayerMask ContactTracker::LayersMetBy(Layer layer) {
  std::optional<LayerMask>& met = matrix[layer.index];
  // The first question about a layer tests it against every layer and keeps the mask. Later ones
  // reuse it, so a change in what Meets answers would go unseen.
  if (!met) {
    met.emplace();
    for (int i = 0; i < Layer::kMaxCount; ++i) {
      if (layer.Meets({i})) met = *met | LayerMask::Of({i});
    }
  }
  return *met;
}

}  // namespace tf
