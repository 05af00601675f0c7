#pragma once

#include <string_view>
#include <vector>
#include "play/bosses/boss_attack.h"

namespace tf {

/// Sends something from its muzzle at the hero at each event, with a sound.
class BossShotAttack : public StrikeAttack {
 public:
  Template bulletSource;
  Ref<SceneObject> posAttack;

 protected:
  BossShotAttack(ActionWait wait, std::string_view sound, Playing playing = {})
      : StrikeAttack(wait, playing), sound(sound) {}

  virtual void Fire(Vec2 muzzle) = 0;
  /// Far along the line from the boss's centre through the hero.
  Vec2 PastHero() const { return AimPoint(*this, DirectionToHero(*this)); }

 private:
  void OnAttack() override;

  std::string_view sound;

  DESCRIBE(BossShotAttack, StrikeAttack, bulletSource, posAttack)
};

/// Stops turning with its first shot.
class Boss2_StraightBullet : public BossShotAttack {
 public:
  Boss2_StraightBullet() : BossShotAttack({4}, "boss2_attack2") {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss2_StraightBullet, BossShotAttack)
};

/// A shell that hatches `listEnemySources`.
class Boss3_StraightBulletSpawn : public BossShotAttack {
 public:
  std::vector<Template> listEnemySources;

  Boss3_StraightBulletSpawn() : BossShotAttack({7}, "boss3_attack2", {.track = 2}) {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss3_StraightBulletSpawn, BossShotAttack, listEnemySources)
};

/// A plain shot, aimed from the boss's centre.
class Boss4_StraightBullets : public BossShotAttack {
 public:
  Boss4_StraightBullets() : BossShotAttack({4}, "strong_shoots") {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss4_StraightBullets, BossShotAttack)
};

/// Fires from two muzzles in turn.
class Boss5_AttackStraightBullet : public StrikeAttack {
 public:
  Template bulletSource;
  Ref<SceneObject> posAttack1;
  Ref<SceneObject> posAttack2;

  Boss5_AttackStraightBullet() : StrikeAttack({3.5F}) {}

 private:
  void OnAttack() override;

  int countAttack = 0;

  DESCRIBE(Boss5_AttackStraightBullet, StrikeAttack, bulletSource, posAttack1, posAttack2)
};

/// A homing missile.
class Boss6_StraightBullet : public BossShotAttack {
 public:
  Boss6_StraightBullet() : BossShotAttack({6}, "boss6_attack2") {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss6_StraightBullet, BossShotAttack)
};

/// Three throws of a snowball that breaks up.
class Boss8_SnowBullet : public BossShotAttack {
 public:
  Boss8_SnowBullet() : BossShotAttack({6}, "boss8_attack2", {.mix = 0, .times = 3}) {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss8_SnowBullet, BossShotAttack)
};

/// A plain shot, aimed from the muzzle.
class Boss9_StaightBullet : public BossShotAttack {
 public:
  Boss9_StaightBullet() : BossShotAttack({3}, "boss9_attack1", {.mix = 0}) {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss9_StaightBullet, BossShotAttack)
};

/// A homing snowball, which makes its own sound.
class Boss9_SnowBall : public BossShotAttack {
 public:
  Boss9_SnowBall() : BossShotAttack({4}, "", {.mix = 0}) {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss9_SnowBall, BossShotAttack)
};

/// Three throws of a fan of three snowballs.
class Boss9_SnowBullet : public BossShotAttack {
 public:
  Boss9_SnowBullet() : BossShotAttack({9}, "boss9_attack2", {.mix = 0, .times = 3}) {}

 private:
  void Fire(Vec2 muzzle) override;

  DESCRIBE(Boss9_SnowBullet, BossShotAttack)
};

}  // namespace tf
