#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// Timed immunity, during which the hero is on a layer that enemies neither find nor touch. Periods stack.
class Hero_Immune : public Component, public IObjectDestroyed {
 public:
  Ref<SceneObject> shieldObj;

  /// Does nothing for a hero that is down.
  void Immunity(float time);
  bool IsImmunity() const { return count > 0; }
  void OnObjectDestroyed() override;

 private:
  void OnWake() override { layer = Object().GetLayer(); }
  Routine IEImmunity(float time);
  void SetCount(int value);

  Layer layer;
  int count = 0;

  DESCRIBE(Hero_Immune, Component, shieldObj)
};

}  // namespace tf
