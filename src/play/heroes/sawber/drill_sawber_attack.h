#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/combat/find_target.h"

namespace tf {

/// Sawber's hero talent: a drill that grinds ten times a second. It knows no cooldown boost and no critical hit.
class Drill_Sawber_Attack : public Component {
 public:
  RecordRef<const DrillSawberAttackDatabase> database;
  Ref<Collider_FindTarget> findTargets;
  LayerMask layerTarget;
  /// Shown once the talent is held.
  Ref<SceneObject> drillObject;
  Template hitSource;

  Damager damager();

 private:
  void OnStart() override;
  void OnTalentChanged(TalentID talentID);
  Routine TakeDamageArea();

  int level = 0;

  DESCRIBE(Drill_Sawber_Attack, Component, database, findTargets, layerTarget, drillObject, hitSource)
};

}  // namespace tf
