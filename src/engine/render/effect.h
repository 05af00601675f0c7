#pragma once

#include "engine/render/particle_system.h"

namespace tf {

/// Turns its object off, and so hands it back to its pool, when its show is over: once `after` seconds have passed
/// since its activation and the particle systems on and beneath it have run out. Looping ones are not waited for.
class Effect : public Component {
 public:
  float after = 0;
  bool realTime = false;

 private:
  void OnWake() override;
  void OnEnable() override { age = 0; }
  void OnLateUpdate() override;

  std::vector<Ref<ParticleSystem>> systems;
  float age = 0;

  DESCRIBE(Effect, Component, after, realTime)
};

}  // namespace tf
