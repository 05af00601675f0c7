#pragma once

#include <vector>
#include "play/bosses/boss_attack.h"

namespace tf {

/// `countFire` shots from the boss's centre, three times over.
class Boss4_RadiusBullets : public StrikeAttack {
 public:
  Template bulletSource;
  int countFire = 10;

  Boss4_RadiusBullets() : StrikeAttack({10}, {.times = 3}) {}

 private:
  void OnAttack() override;

  DESCRIBE(Boss4_RadiusBullets, StrikeAttack, bulletSource, countFire)
};

/// One shot from each muzzle, straight away from the boss's centre.
class BossMuzzleRing : public StrikeAttack {
 public:
  Template bulletSource;
  std::vector<Ref<SceneObject>> posAttacks;

 protected:
  using StrikeAttack::StrikeAttack;

  void OnAttack() override;

  DESCRIBE(BossMuzzleRing, StrikeAttack, bulletSource, posAttacks)
};

/// The pill bug's ring of thorns.
class Boss5_RadianBulletAttack : public BossMuzzleRing {
 public:
  Boss5_RadianBulletAttack() : BossMuzzleRing({4.5F}) {}

  DESCRIBE(Boss5_RadianBulletAttack, BossMuzzleRing)
};

/// The armadillo's ring of quills, with a sound.
class Boss7_RadianBulletAttack : public BossMuzzleRing {
 public:
  Boss7_RadianBulletAttack() : BossMuzzleRing({3, 4.5F}) {}

 private:
  void OnAttack() override;

  DESCRIBE(Boss7_RadianBulletAttack, BossMuzzleRing)
};

/// The first six muzzles fire along six directions that are fixed in the world.
class Boss10_RadianBulletAttack : public BossMuzzleRing {
 public:
  Boss10_RadianBulletAttack() : BossMuzzleRing({4, 6}, {.mix = 0}) {}

 private:
  void OnAttack() override;

  DESCRIBE(Boss10_RadianBulletAttack, BossMuzzleRing)
};

}  // namespace tf
