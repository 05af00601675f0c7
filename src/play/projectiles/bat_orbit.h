#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Trails after the run's hero.
class BatOrbit : public Component {
  void OnLateUpdate() override;

  DESCRIBE(BatOrbit, Component)
};

}  // namespace tf
