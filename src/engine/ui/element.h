#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace tf {

struct Node;
struct ReadContext;

/// The side or corner of its parent that an element keeps to. The `fill` ones also stretch.
BOOST_DEFINE_ENUM_CLASS(Anchor, centre, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight, fill,
                        fillTop, fillBottom, fillLeft, fillRight, fillWidth, fillHeight)

/// Room left on each side. Content writes `all`, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Within(const Rect& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }

  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

void Read(const Node& node, Insets& value, const ReadContext& context);

/// The upright rectangle round a transformed one.
Rect Transformed(const Rect& box, const Affine& transform);
/// The largest rectangle of that shape in the middle of `box`.
Rect FittedInto(const Rect& box, Vec2 shape);

/// A component that knows how large its element would like to be.
class IContentSize {
 public:
  /// `width` is 0 when it is free too.
  virtual Vec2 ContentSize(float width) = 0;

 protected:
  ~IContentSize() = default;
};

/// An object's rectangle in a canvas. The object's position, as content gives it, is the offset from its anchor; code
/// and animations may move the object freely, and it keeps the new offset.
class Element : public Component {
 public:
  Anchor anchor = Anchor::centre;
  /// A side that is 0 fits the content: a layout's children, a text, or an image's own size.
  Vec2 size;
  Insets margin;
  /// Where the object's origin lies in the rectangle, from (0, 0) at the bottom left.
  Vec2 pivot{0.5F, 0.5F};
  /// Keeps to its anchor even inside a Layout.
  bool floating = false;

  /// As last laid out, in the object's own space. An object without an Element has the rectangle of its parent.
  static Rect BoxOf(const SceneObject& object);
  /// The upright rectangle round BoxOf in the world.
  static Rect WorldBoxOf(const SceneObject& object);
  /// Places the object and all its descendants now, without waiting for the frame's layout.
  static void LayOut(SceneObject& object, Inactive inactive = Inactive::skip);

  const Rect& box() const { return placed; }
  float width() const { return placed.Size().x; }
  float height() const { return placed.Size().y; }

  Vec2 anchoredPosition() const { return Object().LocalPosition() - anchorPoint; }
  void SetAnchoredPosition(Vec2 offset) { Object().SetLocalPosition(anchorPoint + offset); }

  bool Stretches(int axis) const;
  /// Its size when it is offered `room`, margins included in the room and not in the result.
  Vec2 Measure(Vec2 room) const;
  /// Takes its size and its anchor from `area`, which is in the parent's space.
  void Place(const Rect& area);
  /// Fills the cell that a Layout gives it.
  void Occupy(const Rect& cell);

 protected:
  void OnWake() override;

 private:
  void Resize(Vec2 extent) { placed = {-extent * pivot, extent * (1.0F - pivot)}; }

  Rect placed;
  Vec2 anchorPoint;

  DESCRIBE(Element, Component, anchor, size, margin, pivot, floating)
};

}  // namespace tf
