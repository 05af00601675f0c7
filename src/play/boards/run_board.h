#pragma once

#include "core/boards/board_interfaces.h"
#include "core/save/ids.h"
#include "engine/scene/component.h"

namespace tf {

/// A board of the play scene. The game is paused while it shows, so its routines wait in real time.
class RunBoard : public Component, public IBoard {
 protected:
  /// Closes it through the run controller, so that the game can go on.
  void Dismiss();
};

/// The hero who is on the field now, whom a revival may have changed.
HeroID PlayedHero();

}  // namespace tf
