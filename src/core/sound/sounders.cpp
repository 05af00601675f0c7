#include "core/sound/sounders.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {

REGISTER(Sounder, AnimationSounder);

void Sounder::OnEnable() {
  CancelCalls();
  CallAfter(timeDelay, [this] { Play(); });
}

void Sounder::Play() {
  if (CosmeticRandom::Range(0, 100) >= percentage) return;
  if (!isRandomSound) {
    AudioManager::PlaySoundStatic(soundName);
  } else if (!soundNames.empty()) {
    AudioManager::PlaySoundStatic(CosmeticRandom::Pick(soundNames));
  }
}

void AnimationSounder::PlaySound(const SoundKey& soundName) { AudioManager::PlaySoundStatic(soundName); }

}  // namespace tf
