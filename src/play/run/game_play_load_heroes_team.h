#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Brings the saved support team of the run's hero onto the field. An entry with an unknown hero or slot is left out.
class GamePlay_LoadHeroesTeam : public Component {
  void OnStart() override;

  DESCRIBE(GamePlay_LoadHeroesTeam, Component)
};

}  // namespace tf
