#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Runs the lesson that is due when the menu opens, with the guides on its object. Each lesson waits for the boards and
/// popups to close, and one that is left unfinished begins again the next time.
class GameMenu_Tutorial_Stage : public Component {
 public:
  /// These three are ready, but no point of progress calls for them.
  Routine IEActionStage3();
  Routine IESelectDrone();
  Routine IESelectEquipment();

 private:
  void OnStart() override;
  Routine IEActionStage2();
  Routine IEBackup();

  DESCRIBE(GameMenu_Tutorial_Stage, Component)
};

}  // namespace tf
