#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Reports each minute of play as it begins, in stages played at the normal difficulty.
class GamePlayLogger : public Component {
  void OnStart() override;
  Routine IELogMinutes(int stage);

  DESCRIBE(GamePlayLogger, Component)
};

}  // namespace tf
