#include "play/bosses/boss6_rocket.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(Boss6_Rocket);

namespace {

constexpr int kTrack = 2;
constexpr float kFade = 0.2F;

}  // namespace

// The launcher settles back while the launch plays out, so that the mech stands ready as it ends.
Routine Boss6_Rocket::IEAction() {
  action = true;
  const float launch = skeletonAnimation->Duration(stateAttack);
  skeletonAnimation->Set(kTrack, stateAttack, Loop::no);
  skeletonAnimation->QueueEmpty(kTrack, kFade, launch - kFade);
  co_await Seconds(launch);
  action = false;
}

void Boss6_Rocket::OnAttack() {
  effSource->SetActive(true);
  PoolingManager::GetObjectPooled(warningSource, HeroPosition());
  AudioManager::PlaySoundStatic("boss6_attack3");
}

}  // namespace tf
