#pragma once

#include "engine/physics/collider.h"
#include "play/bosses/boss_attack.h"

namespace tf {

/// Aims under a warning arrow, curls up, and rolls to where the hero then stands. The roll deals nothing itself: the
/// boss's touch does, with a collider of twice the size.
class BossRollAttack : public BossAttack, public IObjectDestroyed {
 public:
  std::string stateUp = "curl";
  std::string stateRoll = "roll";
  std::string stateBack = "uncurl";
  Ref<SceneObject> arrowWarning;
  Ref<CircleCollider> colliderCircle;
  float speed = 10;

  void OnObjectDestroyed() override;
  std::string Validate() const override { return speed > 0 ? "" : "a roll needs a speed above 0"; }

 protected:
  using BossAttack::BossAttack;

 private:
  void OnWake() override { colRadius = colliderCircle->Radius(); }
  Routine IEAction() override;
  Routine IERollTo(Vec2 point);

  float colRadius = 0;

  DESCRIBE(BossRollAttack, BossAttack, stateUp, stateRoll, stateBack, arrowWarning, colliderCircle, speed)
};

/// The pill bug's roll.
class Boss5_RollAttack : public BossRollAttack {
 public:
  Boss5_RollAttack() : BossRollAttack({7.2F}) {}

  DESCRIBE(Boss5_RollAttack, BossRollAttack)
};

/// The armadillo's roll, after which it rests least.
class Boss7_RollAttack : public BossRollAttack {
 public:
  Boss7_RollAttack() : BossRollAttack({4, 5.5F}) {}

  DESCRIBE(Boss7_RollAttack, BossRollAttack)
};

/// The golem's roll.
class Boss11_RollAttack : public BossRollAttack {
 public:
  Boss11_RollAttack() : BossRollAttack({9}) {}

  DESCRIBE(Boss11_RollAttack, BossRollAttack)
};

}  // namespace tf
