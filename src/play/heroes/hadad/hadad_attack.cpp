#include "play/heroes/hadad/hadad_attack.h"

#include "engine/content/register.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "play/projectiles/lightning_strike.h"

namespace tf {

void Hadad_Attack::StrikeAt(SceneObject& victim) {
  AudioManager::PlaySoundStatic("electric_lightning_blast_01");
  auto* bolt = PoolingManager::GetObjectPooled<LightningStrike_Hadad>(lightningSource, posAttack->Position());
  if (!bolt) return;
  bolt->damager = damager();
  bolt->layerTarget = findTarget->layerTarget;
  bolt->spread = Current(database->countThunders);
  bolt->Fire(Object(), &victim);
}

REGISTER(Hadad_FindTarget, Hadad_Attack);

}  // namespace tf
