/*
 * On wake, LightScreen publishes itself and finds its image.
 */
#include "play/run/screen_effects.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(LightScreen, BloomScreen);

void LightScreen::OnWake() {
  Instance = this;
  image = Get<Image>();
}

}  // namespace tf
