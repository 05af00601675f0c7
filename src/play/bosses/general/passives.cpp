/*
 * Brings minions on a timer and tracks them in childs through a callback on each ObjectInit, until
 * the minion or the boss is destroyed.
 */
#include "play/bosses/general/passives.h"

#include "engine/content/register.h"
#include "play/run/game_play_spawn_enemies.h"

namespace tf {

REGISTER(Boss_ScatterPoison, Boss_Spawner);

Routine Boss_Spawner::IESpawn() {
  while (true) {
    co_await Seconds(timeSpawn);
    for (int i = 0; i < countSpawn; ++i) {
      if (const SceneObject* minion = GamePlay_SpawnEnemies::StartEnemy(source, Position())) {
        childs.emplace_back(minion->Get<ObjectInit>())->onDestroyed = {this, &Boss_Spawner::OnEnemyDestroyed};
      }
    }
  }
}

void Boss_Spawner::OnEnemyDestroyed(SceneObject& enemy) {
  auto* minion = enemy.Get<ObjectInit>();
  // Cleared so that a reused object does not report its next end to this boss.
  minion->onDestroyed = nullptr;
  std::erase(childs, minion);
}

// A minion that was switched off directly may be another's by now.
void Boss_Spawner::OnObjectDestroyed() {
  for (ObjectInit* minion : std::exchange(childs, {})) {
    if (!minion || !minion->onDestroyed.BelongsTo(this)) continue;
    // Cleared first, since OnEnemyDestroyed has nothing left to do for a minion already off the
    // list.
    minion->onDestroyed = nullptr;
    minion->DestroyObject();
  }
}

}  // namespace tf
