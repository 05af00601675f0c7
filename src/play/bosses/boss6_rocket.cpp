#include "play/bosses/boss6_rocket.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(Boss6_Rocket);

void Boss6_Rocket::OnAttack() {
  effSource->SetActive(true);
  PoolingManager::GetObjectPooled(warningSource, HeroPosition());
  AudioManager::PlaySoundStatic("boss6_attack3");
}

}  // namespace tf
