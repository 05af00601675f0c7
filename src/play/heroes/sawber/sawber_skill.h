#pragma once

#include "play/heroes/hero_skill.h"

namespace tf {

/// Throws a ring of returning saws twice a second, each ring turned a little further.
class Sawber_Skill : public Hero_Skill {
 public:
  Template sawSource;
  LayerMask layerTarget;

 private:
  void Perform() override;
  Routine IEFire();
  void Throw(float degrees);

  DESCRIBE(Sawber_Skill, Hero_Skill, sawSource, layerTarget)
};

}  // namespace tf
