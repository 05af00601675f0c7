#pragma once

#include "core/catalogue/hero_talents.h"
#include "play/heroes/hero_attack.h"

namespace tf {

class Hadad_FindTarget : public Hero_FindTarget {
  DESCRIBE(Hadad_FindTarget, Hero_FindTarget)
};

/// A bolt at the enemy that the coil faces, which jumps on more often with each level.
class Hadad_Attack : public AimedAttack<HadadAttackDatabase> {
 public:
  Template lightningSource;
  Ref<SceneObject> posAttack;

  float range() const override { return 5; }

 private:
  void Fire(SceneObject& victim) override;

  DESCRIBE(Hadad_Attack, AimedAttack<HadadAttackDatabase>, lightningSource, posAttack)
};

}  // namespace tf
