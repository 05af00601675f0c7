#pragma once

#include "engine/content/describe.h"

namespace tf {

/// The bonuses of an item, or of several together, in percent.
struct EquipmentData {
  float percentageDamage = 0;
  float percentageDamageSkill = 0;
  float percentageCrit = 0;
  float percentageHp = 0;
  float percentageReduceTimeLoadSkill = 0;
  float percentageMovement = 0;

  EquipmentData& operator+=(const EquipmentData& other);
  EquipmentData& operator*=(float factor);

  DESCRIBE_FIELDS(EquipmentData, percentageDamage, percentageDamageSkill, percentageCrit, percentageHp,
                  percentageReduceTimeLoadSkill, percentageMovement)
};

/// What the player's placed items add to a run.
class EquipmentValues {
 public:
  static const EquipmentData& current();
  /// Sums the bonuses afresh. A run does so as it begins.
  static void CaculateData();

 private:
  EquipmentData sum;
};

}  // namespace tf
