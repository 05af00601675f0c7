#pragma once

#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver.h"

namespace tf {

/// The physics state of a running engine. The game reaches it through Physics and the components.
class Simulation {
 public:
  ColliderIndex index;
  ContactTracker contacts;
  Solver solver;
  /// Game time not yet stepped, in steps.
  float stepsOwed = 0;

  void Add(Collider& collider) {
    collider.life = ++lives;
    index.Add(collider);
    contacts.Add(collider);
    if (!collider.IsTrigger()) solver.Add(collider);
  }

  void Remove(Collider& collider) {
    collider.life = 0;
    index.Remove(collider);
    contacts.Remove(collider);
    solver.Remove(collider);
  }

 private:
  uint64_t lives = 0;
};

}  // namespace tf
