/*
 * Gives enemies something to do as they go. Three of the components listen for the knock-down and
 * act in that moment, at the place of death; the supply box hangs on the object's removal instead.
 * Poison and blast use their damage as set, with no scaling by stage or difficulty.
 */
#include "play/enemies/enemy_last_acts.h"

#include "core/catalogue/game_setup.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/combat/base_take_damage.h"
#include "play/combat/hit.h"
#include "play/enemies/spawning.h"
#include "play/projectiles/projectile.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {

REGISTER(Enemy_Poison, Enemy_ExplosiveOnDie, Enemy_Split, Enemy_Supply);

namespace {

constexpr int kSplitCount = 6;
constexpr float kSplitScatter = 0.5F;

}  // namespace

void Enemy_Poison::OnStart() {
  Get<Base_TakeDamage>()->onKnockedDown.Add(
      this, [this] { SpawnPoison(poisonSource, Position(), {damage, this}, range, timeLife); });
}

void Enemy_ExplosiveOnDie::OnWake() {
  const GameSetup& setup = GameSetup::Current();
  // Decided on waking, not at death: in other modes and levels the enemy never listens at all.
  if (setup.gameMode != GameMode::normal || setup.gameLevel != GameLevel::veryhard) return;
  Get<Base_TakeDamage>()->onKnockedDown.Add(this, [this] {
    HitAll(FindTargets(), {damage, this});
    ShowEffect(explosiveSource, Position(), kRange);
  });
}

void Enemy_Split::OnStart() { Get<Base_TakeDamage>()->onKnockedDown.Add(this, &Enemy_Split::Split); }

void Enemy_Split::Split() {
  for (int i = 0; i < kSplitCount; ++i) {
    // Each piece starts up to 0.5 away on either axis, so the six do not lie on one spot.
    GamePlay_SpawnEnemies::StartEnemy(
        enemySource, Position() + Vec2{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)} * kSplitScatter);
  }
}

void Enemy_Supply::OnObjectDestroyed() { PoolingManager::GetObjectPooled(boxSource, Position()); }

}  // namespace tf
