#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Shows the title screen's button at once: there is nothing to wait for.
class AppOpenManager : public Component {
 public:
  Ref<SceneObject> button;
  /// The loading panel.
  Ref<SceneObject> body;

 private:
  void OnStart() override;

  DESCRIBE(AppOpenManager, Component, button, body)
};

/// Leads from the title screen into stage 1 until that is won, and to the menu from then on.
class GameStart_Controller : public Component {
 public:
  void Continue();

  DESCRIBE(GameStart_Controller, Component, Continue)
};

namespace StaticInitial {

/// Start-up hook. It reads the records that the game cannot do without, so that a missing one stops the launch and not
/// a run. The frame rate needs no setting: the engine always runs at 60.
void Init();

}  // namespace StaticInitial

}  // namespace tf
