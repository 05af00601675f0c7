#pragma once

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"

namespace tf {

/// Launches an endless run.
class BoardPlayEndless : public Component, public IBoard {
 public:
  void Play();

  DESCRIBE(BoardPlayEndless, Component, Play)
};

}  // namespace tf
