#pragma once

#include "play/combat/base_take_damage.h"
#include "play/combat/knot.h"

namespace tf {

/// A mini-boss that trails a chain of segments, each of which is one more life.
class Enemy_Knots : public Component, public IObjectInit, public IObjectDestroyed {
 public:
  Template explosiveSource;
  Template diamondSource;

  bool hasKnot() const { return knotCount > 0; }
  /// Bursts the last segment into gems.
  void RemoveKnot();

  void OnObjectInited() override;
  void OnObjectDestroyed() override;

 private:
  void OnWake() override;

  Ref<Knot_Head> head;
  std::vector<Ref<Knot_Body>> knots;
  int knotCount = 0;

  DESCRIBE(Enemy_Knots, Component, explosiveSource, diamondSource)
};

/// While there are segments, emptying the hit points costs one and refills them after a moment.
class Enemy_Knots_TakeDamage : public Base_TakeDamage {
 public:
  void TakeDamage(Damager damager) override;

  DESCRIBE(Enemy_Knots_TakeDamage, Base_TakeDamage)
};

}  // namespace tf
