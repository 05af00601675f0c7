#pragma once

#include "engine/content/template.h"
#include "play/combat/combat_interfaces.h"
#include "play/combat/find_target.h"

namespace tf {

/// Leaves a pool of poison where it dies.
class Enemy_Poison : public Component {
 public:
  Template poisonSource;
  float damage = 0;
  float range = 0;
  float timeLife = 0;

 private:
  void OnStart() override;

  DESCRIBE(Enemy_Poison, Component, poisonSource, damage, range, timeLife)
};

/// Blows up as it dies, in very hard normal runs alone.
class Enemy_ExplosiveOnDie : public Base_FindTarget {
 public:
  Template explosiveSource;
  float damage = 0;

  float range() const override { return kRange; }

 private:
  static constexpr float kRange = 2;

  void OnWake() override;

  DESCRIBE(Enemy_ExplosiveOnDie, Base_FindTarget, explosiveSource, damage)
};

/// Falls apart into six smaller enemies as it dies.
class Enemy_Split : public Component {
 public:
  Template enemySource;

 private:
  void OnStart() override;

  void Split();

  DESCRIBE(Enemy_Split, Component, enemySource)
};

/// Leaves a box wherever it goes from the field, dead or cleared away.
class Enemy_Supply : public Component, public IObjectDestroyed {
 public:
  Template boxSource;

  void OnObjectDestroyed() override;

  DESCRIBE(Enemy_Supply, Component, boxSource)
};

}  // namespace tf
