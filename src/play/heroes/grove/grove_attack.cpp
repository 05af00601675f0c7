/*
 * Serves two attacks from the pool: spikes raised under Grove at the strike event, and turrets
 * planted at fixed places. Both hand over damage before starting what they spawned.
 */
#include "play/heroes/grove/grove_attack.h"

#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/heroes/grove/grove_turrent_attack.h"
#include "play/projectiles/strike.h"

namespace tf {

void Grove_Attack::Strike() {
  AudioManager::PlaySoundStatic("Sword Woosh 2");
  auto* spikes = PoolingManager::GetObjectPooled<GroundSpikes>(groundSource, Position());
  if (!spikes) return;
  // One number is both reach and scale, so the picture grows with the area.
  spikes->Range = Current(database->sizes, size);
  spikes->Object().SetLocalScale(spikes->Range);
  spikes->damager = damager().Scaled(Current(database->ratioDamges, 1.0F));
  spikes->Fire();
}

Routine Turrent_Attack::IEFire() {
  // The places cap the group: a level that allows five turrets plants four if only four places are
  // listed.
  for (int i = 0; i < std::min(Current(database->counTurrents), Count(listPosSpawnTurrents)); ++i) {
    const Vec2 place = listPosSpawnTurrents[i]->Position();
    if (auto* turret = PoolingManager::GetObjectPooled<Grove_Turrent_Attack>(turrentSource, place)) {
      turret->Plant(Current(database->timeLifes), damager());
    }
    co_await NextFrame();
  }
}

REGISTER(Grove_FindTarget, Grove_Attack, Turrent_Attack);

}  // namespace tf
