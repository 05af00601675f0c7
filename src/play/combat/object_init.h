#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// Begins and ends the lives of a fighter, by telling the parts of its object and of its active descendants.
class ObjectInit : public Component {
 public:
  /// Begins a life by itself on waking.
  bool initAwake = false;
  /// For whoever spawned it.
  Callback<void(SceneObject&)> onDestroyed;

  void InitObject();
  /// Deactivates the object, which returns a pooled one to its pool, and then tells the parts.
  void DestroyObject();

 private:
  void OnEnable() override;

  bool woke = false;

  DESCRIBE(ObjectInit, Component, initAwake)
};

}  // namespace tf
