#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/profile/flag_views.h"

namespace tf {

/// The player's name, level, experience and flag in the top bar.
class PlayerExperience : public Component {
 public:
  Ref<Text> levelText;
  Ref<Text> playerNameText;
  Ref<Image> expBar;
  Ref<NationalFlag> flag;

  void Setup();

 private:
  void OnStart() override;

  DESCRIBE(PlayerExperience, Component, levelText, playerNameText, expBar, flag)
};

}  // namespace tf
