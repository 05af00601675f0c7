#pragma once

#include "core/boards/board_interfaces.h"
#include "core/sound/audio_manager.h"
#include "engine/scene/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace tf {

/// The graphics choice, which lasts until the game is closed.
class BoardSettings : public Component, public IBoard {
 public:
  Ref<Toggle> graphicLow;
  Ref<Toggle> graphicMedium;
  Ref<Toggle> graphicHigh;

  /// `graphic` runs from 1, low, to 3.
  static void OnGraphicChanged(bool isOn, int graphic);

 private:
  void OnStart() override;

  DESCRIBE(BoardSettings, Component, graphicLow, graphicMedium, graphicHigh)
};

/// Ties a slider to a volume, and shows it as a percentage in the text on its object.
class VolumeSliderValue : public Component {
 public:
  Ref<Slider> slider;

  void OnValueChanged(float value);

 protected:
  VolumeSliderValue(float (*getVolume)(), void (*setVolume)(float)) : getVolume(getVolume), setVolume(setVolume) {}

 private:
  void OnStart() override;

  float (*getVolume)();
  void (*setVolume)(float);

  DESCRIBE(VolumeSliderValue, Component, slider)
};

class MusicSliderValue : public VolumeSliderValue {
 public:
  MusicSliderValue() : VolumeSliderValue(AudioManager::VolumeMusic, AudioManager::SetVolumeMusic) {}

  DESCRIBE(MusicSliderValue, VolumeSliderValue)
};

class SoundSliderValue : public VolumeSliderValue {
 public:
  SoundSliderValue() : VolumeSliderValue(AudioManager::VolumeSound, AudioManager::SetVolumeSound) {}

  DESCRIBE(SoundSliderValue, VolumeSliderValue)
};

}  // namespace tf
