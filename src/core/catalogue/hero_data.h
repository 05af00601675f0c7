#pragma once

#include <array>

#include "core/catalogue/base_data.h"
#include "core/save/code_number.h"

namespace tf {

/// A hero's stats. Each hero has a class of its own below, with the values of its main skill.
struct HeroData : BaseData {
  /// The charges that the skill button holds.
  CodeInt maxSkill;
  CodeFloat timeLoadSkill;
  CodeFloat damageMainSkill;
  DESCRIBE(HeroData, BaseData, maxSkill, timeLoadSkill, damageMainSkill)
};

struct AndorData : HeroData {
  float timeMainSkill = 0;
  DESCRIBE(AndorData, HeroData, timeMainSkill)
};

struct FidenData : HeroData {
  float timeMainSkill = 0;
  DESCRIBE(FidenData, HeroData, timeMainSkill)
};

struct GroveData : HeroData {
  float timeMainSkill = 0;
  float ratioDamge = 0;
  DESCRIBE(GroveData, HeroData, timeMainSkill, ratioDamge)
};

struct HadadData : HeroData {
  float timeMainSkill = 0;
  DESCRIBE(HadadData, HeroData, timeMainSkill)
};

struct KanikaData : HeroData {
  float timeMainSkill = 0;
  DESCRIBE(KanikaData, HeroData, timeMainSkill)
};

struct RaphenData : HeroData {
  float timeMainSkill = 0;
  /// Seconds between attacks by the level of his talent, from level 0.
  std::array<float, 7> timeAttacks{};
  DESCRIBE(RaphenData, HeroData, timeMainSkill, timeAttacks)
};

struct SawberData : HeroData {
  int countSawMainSkill = 0;
  float timeMainSkill = 0;
  DESCRIBE(SawberData, HeroData, countSawMainSkill, timeMainSkill)
};

struct WoodieData : HeroData {
  int countActiveMainSkill = 0;
  DESCRIBE(WoodieData, HeroData, countActiveMainSkill)
};

}  // namespace tf
