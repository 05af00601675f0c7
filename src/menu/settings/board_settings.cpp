/*
 * Sets the controls from the current quality and volumes, then passes the player's changes back to
 * the managers.
 */
#include "menu/settings/board_settings.h"

#include "core/scenes/graphic_manager.h"
#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace tf {

REGISTER(BoardSettings, MusicSliderValue, SoundSliderValue);

void BoardSettings::OnStart() {
  int graphic = 0;
  for (Toggle* toggle : {graphicLow, graphicMedium, graphicHigh}) {
    // Quality 2 turns on only the medium toggle. The value is set before the handler is added, so
    // showing it does not choose it again.
    toggle->SetIsOn(++graphic == GraphicManager::Quality());
    toggle->onValueChanged.Add(this, [graphic](bool isOn) { OnGraphicChanged(isOn, graphic); });
  }
}

void BoardSettings::OnGraphicChanged(bool isOn, int graphic) {
  if (isOn) GraphicManager::Choose(graphic);
}

void VolumeSliderValue::OnStart() {
  slider->SetValue(getVolume());
  // Called by hand, as the listener is not attached yet and the text would stay unset.
  OnValueChanged(slider->value());
  slider->onValueChanged.Add(this, &VolumeSliderValue::OnValueChanged);
}

void VolumeSliderValue::OnValueChanged(float value) {
  Get<Text>()->text = Format("{0}%", ToInt(value * 100));
  setVolume(value);
}

}  // namespace tf
