/*
 * Lines up child elements and gives each its rectangle. Measure gathers the children's sizes in
 * strips, more than one only when a grid wraps. ContentSize adds the strips up, while Arrange
 * measures against the real box and has Place hand out the rectangles. The code works by axis
 * index, along the flow and across it, with y growing upwards.
 */
#include "engine/ui/layout.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Layout);

Vec2 FractionOf(Align align) {
  // In the order of Align.
  constexpr float kFractions[][2] = {{0.5F, 0.5F}, {0.5F, 1}, {0.5F, 0}, {0, 0.5F}, {1, 0.5F},
                                     {0, 1},       {1, 1},    {0, 0},    {1, 0}};
  const auto& [x, y] = kFractions[static_cast<int>(align)];
  return {x, y};
}

std::vector<Layout::Strip> Layout::Measure(Vec2 room) const {
  const int along = Along();
  const int across = 1 - along;
  std::vector<Strip> strips;
  for (const SceneObject* child : Object().Children()) {
    auto* element = child->Get<Element>();
    if (!element || !Arranges(*element)) continue;
    Vec2 offered = room;
    offered[along] = 0;
    Vec2 size = element->Measure(offered) + element->margin.Total();
    // Counted as nothing here, so that its whole length turns up as spare room in Place. With no
    // known room it keeps its measured size.
    if (element->Stretches(along) && room[along] > 0) size[along] = 0;

    // In a room of 100 with spacing 10, two cells of 45 just fit, and a third starts a new strip.
    // The tiny distance forgives rounding.
    const bool wraps = flow == Flow::grid && room.x > 0 && !strips.empty() &&  //
                       strips.back().size.x + spacing + size.x > room.x + kTinyDistance;
    if (strips.empty() || wraps) strips.emplace_back();
    Strip& strip = strips.back();
    strip.size[along] += size[along] + (strip.cells.empty() ? 0 : spacing);
    strip.size[across] = std::max(strip.size[across], size[across]);
    strip.cells.push_back({element, size});
  }
  return strips;
}

Vec2 Layout::SizeOf(const std::vector<Strip>& strips) const {
  Vec2 size;
  for (const Strip& strip : strips) {
    size.x = std::max(size.x, strip.size.x);
    size.y += strip.size.y + (&strip == strips.data() ? 0 : spacing);
  }
  return size;
}

Vec2 Layout::ContentSize(float width) {
  return SizeOf(Measure({std::max(0.0F, width - padding.Total().x), 0})) + padding.Total();
}

void Layout::Arrange(const Rect& box) {
  const Rect room = padding.Within(box);
  const std::vector<Strip> strips = Measure(room.Size());
  if (flow != Flow::grid) {
    if (!strips.empty()) Place(strips.front(), room);
    return;
  }
  const Vec2 size = SizeOf(strips);
  // Centred strips 200 high in a room of 300 start at 50 + 200 = 250 above its bottom and are
  // placed downwards from there.
  float top = room.min.y + (room.Size().y - size.y) * FractionOf(align).y + size.y;
  for (const Strip& strip : strips) {
    Place(strip, {{room.min.x, top - strip.size.y}, {room.max.x, top}});
    top -= strip.size.y + spacing;
  }
}

void Layout::Place(const Strip& strip, const Rect& area) const {
  const int along = Along();
  const int across = 1 - along;
  const Vec2 fraction = FractionOf(align);
  const auto stretching =
      std::ranges::count_if(strip.cells, [&](auto& cell) { return cell.element->Stretches(along); });
  const float spare = area.Size()[along] - strip.size[along];
  const float share = stretching > 0 ? spare / static_cast<float>(stretching) : 0;

  float cursor = area.min[along] + (stretching > 0 ? 0 : spare * fraction[along]);
  for (int i = 0; i < Count(strip.cells); ++i) {
    // The cursor climbs with y, so a downward column is walked backwards to leave its first child
    // on top.
    auto [element, size] = strip.cells[flow == Flow::column ? Count(strip.cells) - 1 - i : i];
    if (element->Stretches(along)) size[along] += share;
    Vec2 corner;
    corner[along] = cursor;
    corner[across] = area.min[across] + (area.Size()[across] - size[across]) * fraction[across];
    // The size includes the margins, so this rectangle does as well.
    element->Occupy({corner, corner + size});
    cursor += size[along] + spacing;
  }
}

}  // namespace tf
