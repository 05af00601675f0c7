#pragma once

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"

namespace tf {

/// Suggests an upgrade after a lost stage. Either answer closes it.
class PopupRemindUpgrade : public Component, public IPopup {
 public:
  void Setup(Callback<> ignored, Callback<> accepted);
  void Ignore() { Answer(onIgnore); }
  void Continue() { Answer(action); }

 private:
  void Answer(const Callback<>& answer);

  Callback<> onIgnore;
  Callback<> action;

  DESCRIBE(PopupRemindUpgrade, Component, Ignore, Continue)
};

}  // namespace tf
