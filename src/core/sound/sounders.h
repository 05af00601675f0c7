#pragma once

#include <vector>

#include "core/sound/sound_bank.h"
#include "engine/scene/component.h"

namespace tf {

/// Plays a sound, with a chance, some time after each activation of its object.
class Sounder : public Component {
 public:
  float timeDelay = 0;
  SoundKey soundName;
  int percentage = 100;
  /// With `isRandomSound`, one of these plays in place of `soundName`.
  std::vector<SoundKey> soundNames;
  bool isRandomSound = false;

  void Play();

 private:
  void OnEnable() override;

  DESCRIBE(Sounder, Component, timeDelay, soundName, percentage, soundNames, isRandomSound, Play)
};

/// Plays a sound at each click of the button, or each change of the toggle, on its object.
class ButtonSounds : public Component {
 public:
  SoundKey soundName = "click_ui";

  void OnClick();

 private:
  void OnWake() override;

  DESCRIBE(ButtonSounds, Component, soundName)
};

/// Lets an animation event play a sound: `AnimationSounder.PlaySound(star)`.
class AnimationSounder : public Component {
 public:
  void PlaySound(const SoundKey& soundName);

  DESCRIBE(AnimationSounder, Component, PlaySound)
};

}  // namespace tf
