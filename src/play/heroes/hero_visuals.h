#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

class ParticleSystem;
class Skeleton;

/// Loops the run animation on its object's skeleton while the object moves, and the idle one while it stands.
class HeroAnimate : public Component {
 public:
  std::string stateIdle = "idle";
  std::string stateRun = "run";

 private:
  void OnWake() override;
  void OnLateUpdate() override;

  Ref<Skeleton> skeleton;
  Vec2 pos;

  DESCRIBE(HeroAnimate, Component, stateIdle, stateRun)
};

/// Lays its object's particles in line with a point ahead of it.
class WheelMarks : public Component {
 public:
  Ref<SceneObject> head;

 private:
  void OnWake() override;
  void OnUpdate() override;

  Ref<ParticleSystem> particle;

  DESCRIBE(WheelMarks, Component, head)
};

}  // namespace tf
