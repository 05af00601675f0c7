#pragma once

#include "core/pools/element_struct.h"
#include "play/boards/run_board.h"

namespace tf {

class Text;
class Toggle;

/// The pause board: the stage, the talents held, and the way out.
class BoardSummaryTalent : public RunBoard {
 public:
  Ref<Text> titleText;
  /// Entries with a TalentSummaryElement.
  ElementStruct item;
  /// Says why the list is empty.
  Ref<SceneObject> emptyObj;

  void OnBegin() override { Setup(); }
  void Setup();
  /// Leaves the run, and the gold and experience that its end would have saved.
  void Quit();

  DESCRIBE(BoardSummaryTalent, Component, titleText, item, emptyObj, Quit)
};

/// The options that can be changed during a run. Each is saved at once.
class InGameSettings : public Component {
 public:
  /// A pair: the side of the skill buttons.
  Ref<Toggle> left;
  Ref<Toggle> right;
  Ref<Toggle> vibration;
  Ref<Toggle> voice;

 private:
  void OnStart() override;

  DESCRIBE(InGameSettings, Component, left, right, vibration, voice)
};

}  // namespace tf
