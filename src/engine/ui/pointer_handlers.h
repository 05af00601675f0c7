#pragma once

#include "engine/math/vector.h"
#include "platform/input.h"

namespace tf {

/// Hears of the pointers that go down on its object or on a descendant that has no handler of its own.
class IPressHandler {
 public:
  virtual void OnPress(const Pointer&) {}
  /// The pointer was lifted or cancelled, or began to drag an ancestor. It follows every OnPress.
  virtual void OnRelease() {}
  /// After OnRelease, when the pointer was lifted over the same object.
  virtual void OnClick() {}

 protected:
  ~IPressHandler() = default;
};

/// Hears of the drags that start on its object or on a descendant that has no drag handler of its own.
class IDragHandler {
 public:
  /// A pointer went down, and may go on to drag.
  virtual void OnDragPrepare(const Pointer&) {}
  /// Every frame from when the pointer has moved far enough to mean it.
  virtual void OnDrag(const Pointer&) = 0;
  virtual void OnDragEnd(const Pointer&) {}
  virtual void OnWheel(Vec2 /*notches*/) {}

 protected:
  ~IDragHandler() = default;
};

}  // namespace tf
