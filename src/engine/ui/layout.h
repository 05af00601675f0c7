#pragma once

#include "engine/ui/element.h"

namespace tf {

/// `row` runs left to right, `column` downwards, `columnUp` upwards; `grid` is rows that wrap.
BOOST_DEFINE_ENUM_CLASS(Flow, column, columnUp, row, grid)

BOOST_DEFINE_ENUM_CLASS(Align, centre, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight)

/// From (0, 0) for `bottomLeft` to (1, 1) for `topRight`.
Vec2 FractionOf(Align align);

/// Lines up the active children that have an Element, in sibling order. A child that stretches across the flow takes
/// the whole breadth; those that stretch along it share the room that is left.
class Layout : public Component, public IContentSize {
 public:
  Flow flow = Flow::column;
  float spacing = 0;
  Insets padding;
  /// Where the children lie when there is room to spare.
  Align align = Align::centre;

  static bool Arranges(const Element& child) { return !child.floating && child.Object().IsActiveSelf(); }

  void Arrange(const Rect& box);
  Vec2 ContentSize(float width) override;

 private:
  struct Cell {
    Element* element;
    Vec2 size;
  };
  struct Strip {
    std::vector<Cell> cells;
    Vec2 size;
  };

  int Along() const { return flow == Flow::row || flow == Flow::grid ? 0 : 1; }
  std::vector<Strip> Measure(Vec2 room) const;
  Vec2 SizeOf(const std::vector<Strip>& strips) const;
  void Place(const Strip& strip, const Rect& area) const;

  DESCRIBE(Layout, Component, flow, spacing, padding, align)
};

}  // namespace tf
