#pragma once

#include "play/bosses/boss_attack.h"

namespace tf {

/// Marks the hero's spot, turns slowly to it, and lobs a poison shell there.
class Boss2_Attack : public StrikeAttack {
 public:
  Template bulletSource;
  Ref<SceneObject> posAttack;
  Template warningSource;

  Boss2_Attack() : StrikeAttack({3}) { turnRate = kSlowTurnRate; }

  float Action() override;

 private:
  Vec2 Target() const override { return posFire; }
  void OnAttack() override;

  Vec2 posFire;

  DESCRIBE(Boss2_Attack, StrikeAttack, bulletSource, posAttack, warningSource)
};

/// A death without prizes: at each event of `stateDie` a smaller boss takes over the fight.
class Boss2_Spilit : public Component, public IObjectDestroyed {
 public:
  Template enemySource;
  std::string stateDie = "split";

  /// Drops any attack under way, which would otherwise strike in the next life.
  void OnObjectDestroyed() override { skeletonAnimation->Clear(); }

 private:
  void OnWake() override;
  Routine IEDie();
  void Split();

  Ref<Skeleton> skeletonAnimation;

  DESCRIBE(Boss2_Spilit, Component, enemySource, stateDie)
};

}  // namespace tf
