#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Scales the canvas attached before it to the view's height where that is 9:16 or wider, and else to its width, so
/// that all of the canvas shows.
class CanvasRatioAdjuster : public Component {
 public:
  /// Swaps the choice, so that the canvas covers the view.
  bool isReversed = false;

  /// The canvas's scale in a view of this size.
  float ScaleFor(Vec2 view) const;

 private:
  void OnWake() override;

  DESCRIBE(CanvasRatioAdjuster, Component, isReversed)
};

}  // namespace tf
