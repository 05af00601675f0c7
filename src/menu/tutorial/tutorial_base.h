#pragma once

#include <functional>
#include "core/tutorial/hand.h"
#include "engine/scene/component.h"

namespace tf {

/// A guide: a chain of hints, each of which leaves the player one button to press. It changes nothing itself.
class GameMenu_Tutorial_Base : public Component {
 public:
  using Condition = std::function<bool()>;

  Ref<Hand> hand;

  RoutineHandle HintButton(Ref<SceneObject> button, Condition condition) {
    return Run(IEHintButton(button, std::move(condition)));
  }

 protected:
  /// Lasts until `condition` holds. A button that is missing or hidden ends it too, or the player would be stuck.
  Routine IEHintButton(Ref<SceneObject> button, Condition condition);
  /// A hint with a tooltip, `offset` world units from the button. Its own canvas lies over the shade and the hand.
  Routine IEExplainButton(Ref<SceneObject> button, Condition condition, std::string textKey, Vec2 offset);

  static Condition TabShows(int tabIndex);
  /// A page of the heroes tab.
  static Condition PageShows(int pageIndex);
  static Condition BoardOpens(std::string_view boardName);

  DESCRIBE(GameMenu_Tutorial_Base, Component, hand)
};

}  // namespace tf
