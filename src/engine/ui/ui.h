#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace tf {

class SceneObject;

/// The interface as a whole. Screen points are in canvas units from the bottom left.
class Ui {
 public:
  /// Every object that takes pointers at the point, the topmost first. Widgets take pointers, and so do images and
  /// texts with `blocks`.
  static std::vector<SceneObject*> HitTest(Vec2 screenPoint);
  /// The first of those, or none.
  static SceneObject* TopHit(Vec2 screenPoint);

  /// Where the middle of an object in a canvas is on the screen.
  static Vec2 ScreenPointOf(const SceneObject& object);
  /// A screen point in the space of an object in a canvas.
  static Vec2 ToLocal(const SceneObject& object, Vec2 screenPoint);

  // The engine's frame calls these two.
  static void HandleInput();
  static void LayOut();
};

}  // namespace tf
