#pragma once

#include "core/motion/pointer_movement.h"
#include "engine/render/camera.h"
#include "play/combat/character_pointer_movement.h"
#include "play/enemies/enemy_affect.h"

namespace tf {

/// Walks an enemy straight ahead while it swings round to its target, which makes for wide, sweeping pursuit.
class Enemy_Motor : public Component, public IStun {
 public:
  /// The part that turns; its +x axis is the way ahead.
  Ref<SceneObject> body;
  float speedRotate = 2;
  float speed = 0;
  /// The boost of the minute, which normal mode sets at the start of each life.
  float speedUp = 1;
  bool slowWithStage = false;

  /// The target is asked for its position every frame. Without one the enemy stops.
  void SetTarget(Callback<Vec2()> newTarget, Callback<> onArrival = {});
  /// The first stun to end ends them all, and none outlasts this life.
  void Stun(float time) override;
  bool IsStun() const { return stunned; }
  /// With every factor; 0 while frozen or dead.
  float speedCurrent() const;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void OnDisable() override;

  void Steer();

  Ref<CharacterPointerMovement> movement;
  Ref<Enemy_Affect> affect;
  Ref<Base_Data> data;
  Callback<Vec2()> target;
  Callback<> callback;
  float speedMultiWithStage = 1;
  float speedWithHardLevel = 1;
  bool stunned = false;

  DESCRIBE(Enemy_Motor, Component, body, speedRotate, speed, speedUp, slowWithStage)
};

/// Sets the motor after the hero at the start of each life.
class Enemy_FollowUpPlayer_Controller : public Component, public IObjectInit {
 public:
  void OnObjectInited() override;

  DESCRIBE(Enemy_FollowUpPlayer_Controller, Component)
};

/// Sends an enemy across the field in a straight line, and back to its pool far beyond it.
class Enemy_Motor_Direction : public Component {
 public:
  Ref<SceneObject> body;
  bool BlockRotate = false;

  void SetDirection(Vec2 direction);

  DESCRIBE(Enemy_Motor_Direction, Component, body, BlockRotate)
};

/// Brings an enemy that has been left far behind back to just outside the view.
class Enemy_AroundScreen : public Component {
 private:
  void OnStart() override { cameraView = Camera::Showing(CameraSubject::field); }
  void OnUpdate() override;

  Ref<Camera> cameraView;

  DESCRIBE(Enemy_AroundScreen, Component)
};

/// Loops the run animation of the skeleton beside it while the enemy walks, and the idle one otherwise.
class EnemyAnimate : public Component {
 public:
  std::string stateRun = "run";
  std::string stateIdle = "idle";

 private:
  void OnWake() override;
  void OnUpdate() override;

  Ref<CharacterPointerMovement> movement;
  Ref<Skeleton> anim;

  DESCRIBE(EnemyAnimate, Component, stateRun, stateIdle)
};

}  // namespace tf
