/*
 * Turns scene events into sounds named by key. Every path ends in AudioManager's static call, and
 * only Sounder puts a delay and a chance before it.
 */
#include "core/sound/sounders.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace tf {

REGISTER(Sounder, ButtonSounds, AnimationSounder);

// Drops a call still waiting from an earlier activation, so that quick toggling doesn't stack
// sounds.
void Sounder::OnEnable() {
  CancelCalls();
  CallAfter(timeDelay, [this] { Play(); });
}

void Sounder::Play() {
  // At percentage 30 a draw of 29 plays and 30 doesn't; at 0 nothing passes.
  if (CosmeticRandom::Range(0, 100) >= percentage) return;
  if (!isRandomSound) {
    AudioManager::PlaySoundStatic(soundName);
  } else if (!soundNames.empty()) {
    AudioManager::PlaySoundStatic(CosmeticRandom::Pick(soundNames));
  }
}

void ButtonSounds::OnWake() {
  if (auto* button = Get<Button>()) button->clicked.Add(this, &ButtonSounds::OnClick);
  if (auto* toggle = Get<Toggle>()) toggle->onValueChanged.Add(this, [this](bool) { OnClick(); });
}

void ButtonSounds::OnClick() { AudioManager::PlaySoundStatic(soundName); }

void AnimationSounder::PlaySound(const SoundKey& soundName) { AudioManager::PlaySoundStatic(soundName); }

}  // namespace tf
