/*
 * Sends one pooled bolt from the attack point to the tracked enemy, on the layers its search uses.
 * The level's spread is set before the bolt is fired.
 */
#include "play/heroes/hadad/hadad_attack.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/lightning_strike.h"

namespace tf {

void Hadad_Attack::Fire(SceneObject& victim) {
  AudioManager::PlaySoundStatic("electric_lightning_blast_01");
  auto* bolt = Arm<LightningStrike_Hadad>(lightningSource, posAttack->Position(), damager(), findTarget->layerTarget);
  if (!bolt) return;
  bolt->spread = Current(database->countThunders);
  bolt->Fire(Object(), &victim);
}

REGISTER(Hadad_FindTarget, Hadad_Attack);

}  // namespace tf
