#pragma once

#include "core/sound/sound_bank.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// Leaves a wreck where the hero fell, and then offers the run's one revival or ends the run.
class Hero_Destroyed : public Component, public IObjectInit {
 public:
  Template destroyedSource;
  /// Without it nothing follows a fall.
  bool canReborn = true;
  SoundKey soundDie = "explosive_3";

  /// Clears the wreck away.
  void OnObjectInited() override;
  /// Both do nothing once the run has ended, as it may have while the hero lay there.
  static void CallReborn();
  static void CallEndGame();

 private:
  void OnStart() override;
  void OnKnockedDown();

  Ref<SceneObject> destroyedObj;

  DESCRIBE(Hero_Destroyed, Component, destroyedSource, canReborn, soundDie)
};

}  // namespace tf
