#pragma once

#include <optional>

#include "engine/ui/element.h"
#include "engine/ui/group.h"
#include "engine/ui/pointer_handlers.h"

namespace tf {

/// A window on a larger child, which the finger that pressed last, its inertia and the wheel move. Content that fits
/// rests at its anchor. Disabling the component holds the content still, and it goes on clipping.
class ScrollView : public Clip, public IDragHandler {
 public:
  Ref<Element> content;
  bool horizontal = false;
  bool vertical = true;

  /// From (0, 0), showing the content's bottom left, to (1, 1).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  /// Canvas units a second.
  Vec2 velocity() const { return speed; }
  virtual void StopMovement();

  void OnDragPrepare(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  void OnWheel(Vec2 notches) override;

 protected:
  void OnDisable() override;

  /// The pointer that owns the drag.
  std::optional<int> pointerID;

 private:
  void OnLateUpdate() override;

  /// The local positions of the content at (0, 0) and at (1, 1); the same on an axis that does not scroll.
  std::pair<Vec2, Vec2> Travel() const;
  void MoveBy(Vec2 step);

  Vec2 speed;
  Vec2 lastPoint;

  DESCRIBE(ScrollView, Clip, content, horizontal, vertical)
};

}  // namespace tf
