#pragma once

#include "core/save/game_datas.h"
#include "platform/device.h"

namespace tf {

namespace Vibration {

/// Unless the player has switched it off.
inline void Vibrate(int milliseconds) {
  if (GameDatas::IsVibration()) Device::Vibrate(milliseconds);
}

}  // namespace Vibration

}  // namespace tf
