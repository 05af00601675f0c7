#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// Keeps a support hero at its place beside the run's hero, facing the way it last travelled.
class Hero_Auto : public Component {
 public:
  Ref<SceneObject> body;
  Vec2 offset;

  void SetImediatePosition();

 private:
  void OnWake() override { oldPos = Position(); }
  void OnUpdate() override;
  Vec2 Post() const;

  Vec2 oldPos;

  DESCRIBE(Hero_Auto, Component, body)
};

/// Stands where a support hero fell, and brings it back to its place with a new life.
class HeroAutoReborner : public Component {
 public:
  float timeReborn = 16;

  void Action(SceneObject& target) { Run(IEAction(&target)); }

 private:
  Routine IEAction(Ref<SceneObject> target);

  DESCRIBE(HeroAutoReborner, Component, timeReborn)
};

/// Hands a support hero that is knocked down to a reborner.
class HeroAuto_Destroyed : public Component {
 public:
  Template rebornerSource;

 private:
  void OnWake() override;
  void OnKnockedDown();

  DESCRIBE(HeroAuto_Destroyed, Component, rebornerSource)
};

}  // namespace tf
