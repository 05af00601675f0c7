#pragma once

#include "core/catalogue/base_data.h"

namespace tf {

/// A drone's stats. Each drone has a class of its own below, with the values of its skill.
struct DroneData : BaseData {
  float timeAttack = 0;
  float range = 0;
  int maxSkill = 0;
  float timeLoadSkill = 0;
  DESCRIBE(DroneData, BaseData, timeAttack, range, maxSkill, timeLoadSkill)
};

struct CrazeData : DroneData {
  float timeSkill = 0;
  float damageSkill = 0;
  DESCRIBE(CrazeData, DroneData, timeSkill, damageSkill)
};

struct CoronData : DroneData {
  float timeSkill = 0;
  float damageHeal = 0;
  DESCRIBE(CoronData, DroneData, timeSkill, damageHeal)
};

struct FronzyData : DroneData {
  float timeFreeze = 0;
  float timeFreezeSkill = 0;
  float rangeFreezeSkill = 0;
  float damageSkill = 0;
  DESCRIBE(FronzyData, DroneData, timeFreeze, timeFreezeSkill, rangeFreezeSkill, damageSkill)
};

struct TornadoData : DroneData {
  float damageSkill = 0;
  int countTornadoSkill = 0;
  DESCRIBE(TornadoData, DroneData, damageSkill, countTornadoSkill)
};

}  // namespace tf
