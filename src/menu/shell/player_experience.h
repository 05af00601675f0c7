#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tf {

/// The player's name, level and experience in the top bar.
class PlayerExperience : public Component {
 public:
  Ref<Text> levelText;
  Ref<Text> playerNameText;
  Ref<Image> expBar;

  void Setup();

 private:
  void OnStart() override;

  DESCRIBE(PlayerExperience, Component, levelText, playerNameText, expBar)
};

}  // namespace tf
