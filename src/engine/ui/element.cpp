/*
 * Turns anchors, margins and sizes into rectangles, from the parent down. LayOut places an object
 * and walks its descendants; an element gets its size from Measure and its position from Place,
 * unless a Layout in the parent hands it a cell. `placed` is the rectangle round the object's own
 * origin, while `anchorPoint` is in the parent's space. The object's position is that point plus
 * an offset, which Place preserves.
 */
#include "engine/ui/element.h"

#include "engine/content/register.h"
#include "engine/ui/layout.h"

namespace tf {
namespace {

enum class Hold { start, middle, end, both };

Hold HoldOf(Anchor anchor, int axis) {
  using enum Hold;
  // In the order of Anchor.
  constexpr Hold kHolds[][2] = {{middle, middle}, {middle, end}, {middle, start}, {start, middle},
                                {end, middle},    {start, end},  {end, end},      {start, start},
                                {end, start},     {both, both},  {both, end},     {both, start},
                                {start, both},    {end, both},   {both, middle},  {middle, both}};
  // Axis 0 is x and 1 is y, with start at the left or bottom: topLeft is row 5, start on x and end
  // on y.
  return kHolds[static_cast<int>(anchor)][axis];
}

Rect ParentBoxOf(const SceneObject& object) { return object.Parent() ? Element::BoxOf(*object.Parent()) : Rect(); }

void LayOutChildren(SceneObject& object, const Rect& box, Inactive inactive) {
  auto* layout = object.Get<Layout>();
  if (layout) layout->Arrange(box);
  for (SceneObject* child : object.Children()) {
    if (!child->IsActiveSelf() && inactive == Inactive::skip) continue;
    auto* element = child->Get<Element>();
    if (element && !(layout && Layout::Arranges(*element))) element->Place(box);
    LayOutChildren(*child, element ? element->box() : box, inactive);
  }
}

}  // namespace

REGISTER(Element);

void Read(const Node& node, Insets& value, const ReadContext& context) {
  const auto sides = ReadAs<std::vector<float>>(node, context);
  const std::size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) return node.Expected("one, two or four numbers");
  // Wraps round for short lists: [8, 4] gives left 8, top 4, right 8 and bottom 4.
  value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Rect Transformed(const Rect& box, const Affine& transform) {
  // A 4 by 2 box turned by 90 degrees gets 2 by 4; the absolute values keep the axes from
  // cancelling out.
  const Vec2 size = glm::abs(transform.x) * box.Size().x + glm::abs(transform.y) * box.Size().y;
  return Rect::Around(transform.Point(box.Centre()), size);
}

Rect FittedInto(const Rect& box, Vec2 shape) {
  if (shape.x <= 0 || shape.y <= 0) return box;
  return Rect::Around(box.Centre(), shape * std::min(box.Size().x / shape.x, box.Size().y / shape.y));
}

Rect Element::BoxOf(const SceneObject& object) {
  const auto* element = object.GetInParents<Element>();
  return element ? element->placed : Rect();
}

Rect Element::WorldBoxOf(const SceneObject& object) { return Transformed(BoxOf(object), object.ToWorld()); }

void Element::LayOut(SceneObject& object, Inactive inactive) {
  auto* element = object.Get<Element>();
  SceneObject* parent = object.Parent();
  // The parent's Layout decides this element's place, so the work starts there, or higher still if
  // the parent is arranged in turn.
  if (element && parent && parent->Get<Layout>() && Layout::Arranges(*element)) return LayOut(*parent, inactive);
  if (element) element->Place(ParentBoxOf(object));
  LayOutChildren(object, BoxOf(object), inactive);
}

bool Element::Stretches(int axis) const { return HoldOf(anchor, axis) == Hold::both; }

Vec2 Element::Measure(Vec2 room) const {
  Vec2 result = size;
  for (const int axis : {0, 1}) {
    if (Stretches(axis)) result[axis] = std::max(0.0F, room[axis] - margin.Total()[axis]);
  }
  if (result.x > 0 && result.y > 0) return result;

  IContentSize* content = Get<Layout>();
  if (!content) content = Get<IContentSize>();
  // Fills in a side that is still 0. With size (120, 0) the content is asked at width 120 and only
  // the height of its answer is used.
  const Vec2 wanted = content ? content->ContentSize(result.x) : Vec2();
  return {result.x > 0 ? result.x : wanted.x, result.y > 0 ? result.y : wanted.y};
}

void Element::Place(const Rect& area) {
  Resize(Measure(area.Size()));
  const Rect room = margin.Within(area);
  Vec2 point;
  for (const int axis : {0, 1}) {
    switch (HoldOf(anchor, axis)) {
      case Hold::middle: point[axis] = room.Centre()[axis]; break;
      // With room up to 100 and a placed.max of 20 the origin goes to 80, so that the edges meet.
      case Hold::end: point[axis] = room.max[axis] - placed.max[axis]; break;
      case Hold::start:
      case Hold::both: point[axis] = room.min[axis] - placed.min[axis]; break;
    }
  }
  if (point == anchorPoint) return;
  // Read before `anchorPoint` changes: a position of 15 at anchor 10 has offset 5, and becomes 35
  // at anchor 30.
  const Vec2 offset = anchoredPosition();
  anchorPoint = point;
  SetAnchoredPosition(offset);
}

void Element::Occupy(const Rect& cell) {
  const Rect room = margin.Within(cell);
  Resize(room.Size());
  anchorPoint = room.min - placed.min;
  if (Object().LocalPosition() != anchorPoint) Object().SetLocalPosition(anchorPoint);
}

void Element::OnWake() {
  if (Object().Parent() && !Object().Parent()->Get<Layout>()) Place(ParentBoxOf(Object()));
}

}  // namespace tf
