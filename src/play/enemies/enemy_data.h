#pragma once

#include "play/combat/base_data.h"

namespace tf {

/// An enemy's hit points, scaled anew at the start of each life by the mode, the stage and the wave.
class Enemy_Data : public Base_Data {
 public:
  void OnObjectInited() override;
  /// Hands the speed boost of this minute to the motor, if there is one.
  void SetSpeedPerTime(float value);

  DESCRIBE(Enemy_Data, Base_Data)
};

/// A boss's hit points: an enemy's, times the wave. It is also what marks an object as a boss.
class Boss_Data : public Enemy_Data {
 public:
  void OnObjectInited() override;

  DESCRIBE(Boss_Data, Enemy_Data)
};

}  // namespace tf
