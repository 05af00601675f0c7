#pragma once

#include "engine/ui/scroll_view.h"

namespace tf {

/// A scroll view that can also glide to a position by itself, on real time. A press stops the glide.
class ScrollRectFixed : public ScrollView {
 public:
  /// Glides from `start` to `end` whenever it is enabled.
  bool scrollOnEnable = false;
  Vec2 start;
  Vec2 end;
  float delay = 0;

  /// Positions are normalised.
  void SetPosition(Vec2 to, float wait) { SetPosition(normalizedPosition(), to, wait); }
  void SetPosition(Vec2 from, Vec2 to, float wait);
  bool IsMoving() const { return velocity() != Vec2(); }
  void StopMovement() override;

 private:
  void OnEnable() override;

  Routine IEGlide(Vec2 from, Vec2 to, float wait);

  DESCRIBE(ScrollRectFixed, ScrollView, scrollOnEnable, start, end, delay)
};

}  // namespace tf
