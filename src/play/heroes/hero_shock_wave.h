#pragma once

#include "core/save/ids.h"
#include "play/combat/find_target.h"

namespace tf {

/// Hits everything round the hero whenever a talent is announced at its top level.
class Hero_ShockWave : public Base_FindTarget {
 public:
  Template sockWaveSource;

  float range() const override;

 private:
  void OnStart() override;
  void OnTalentChanged(TalentID talentID);

  DESCRIBE(Hero_ShockWave, Base_FindTarget, sockWaveSource)
};

}  // namespace tf
