#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

class Skeleton;

/// The tutorials' pointing hand, with the dark panel behind it. It moves on real time. Points are in the world.
class Hand : public Component {
 public:
  std::string stateDown;
  std::string stateUp;
  std::string drag;
  Ref<SceneObject> panel;
  Ref<Skeleton> anim;

  /// Taps in place, turned so that it stays on the screen.
  void Hint(Vec2 point);
  /// Presses at one point and lets go at the other, over and over.
  void HintTwoPoint(Vec2 p1, Vec2 p2);
  void HintDrag(Vec2 point);
  void HintDragTut(Vec2 point) { HintDrag(point); }
  void Off();

 private:
  void ShowAt(Vec2 point);
  Routine IETap(Vec2 p1, Vec2 p2);
  Wait Play(const std::string& state);

  DESCRIBE(Hand, Component, stateDown, stateUp, drag, panel, anim)
};

}  // namespace tf
