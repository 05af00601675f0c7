#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/ui/pointer_handlers.h"

namespace tf {

/// Turns each pointer's life into the presses, clicks and drags of the handlers under it.
class PointerRouter {
 public:
  /// How far a pointer may wander, in canvas units, and still click.
  static constexpr float kDragThreshold = 24;

  void Route();

 private:
  struct Grip {
    int id = 0;
    Vec2 start;
    Ref<IPressHandler> pressed;
    Ref<IDragHandler> dragged;
    bool isDragging = false;
  };

  void Begin(const Pointer& pointer);
  static void Move(Grip& grip, const Pointer& pointer);
  static void End(const Grip& grip, const Pointer& pointer);

  std::vector<Grip> grips;
};

}  // namespace tf
