/*
 * Draws a sprite into a rectangle, as far as the fill amount says. FilledPart gives the visible
 * part as fractions of the box, and Paint passes it to the tiled, sliced, plain or turning way of
 * drawing. Tiled and sliced pictures get a smaller rectangle, while a plain one has its source cut
 * by the same fractions.
 */
#include "engine/ui/image.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"

namespace tf {
namespace {

Vec2 PointIn(const Rect& box, Vec2 fraction) { return box.min + box.Size() * fraction; }
Rect PartOf(const Rect& box, const Rect& part) { return {PointIn(box, part.min), PointIn(box, part.max)}; }

}  // namespace

REGISTER(Image);

void Image::SetNativeSize() { Object().GetOrAdd<Element>().size = sprite.canvasSize(); }

Vec2 Image::ContentSize(float width) {
  const Vec2 native = sprite.canvasSize();
  // A picture of 100 by 50 offered a width of 200 answers 200 by 100; a sliced one keeps its
  // native size.
  return width > 0 && native.x > 0 && !sprite.isSliced() ? native * (width / native.x) : native;
}

Rect Image::FilledPart() const {
  const float amount = Clamp01(fillAmount);
  if (fill == Fill::left) return {{1 - amount, 0}, {1, 1}};
  if (fill == Fill::up) return {{0, 0}, {1, amount}};
  if (fill == Fill::down) return {{0, 1 - amount}, {1, 1}};
  return {{0, 0}, {amount, 1}};
}

void Image::Paint(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) {
  // Written as a negation so that a NaN is turned away too.
  if (!sprite || !(fillAmount > 0)) return;
  const Rect part = FilledPart();
  if (mode == ImageMode::tile)
    return list.DrawTiled(sprite, PartOf(box, part), kCanvasUnitsPerWorldUnit, toWorld, look);
  if (sprite.isSliced()) return list.DrawSliced(sprite, PartOf(box, part), kCanvasUnitsPerWorldUnit, toWorld, look);

  const Rect where = mode == ImageMode::fit ? FittedInto(box, sprite.size()) : box;
  if (fill == Fill::clockwise || fill == Fill::anticlockwise) return PaintTurn(list, where, toWorld, look);
  list.DrawPart(sprite, part, PartOf(where, part), toWorld, look);
}

void Image::PaintTurn(DrawList& list, const Rect& box, const Affine& toWorld, const Material& look) const {
  // A fan of wedges, none of which passes a corner.
  constexpr float kWedge = 45;
  const Vec2 middle(0.5F);
  const auto onRim = [&](float turned) {
    const Vec2 ray = Direction(90 + (fill == Fill::clockwise ? -turned : turned));
    // Stretches the ray to the square's edge: at 45 degrees (0.71, 0.71) becomes (0.5, 0.5), the
    // corner.
    const Vec2 uv = middle + ray * (0.5F / std::max(std::abs(ray.x), std::abs(ray.y)));
    return MeshVertex{PointIn(box, uv), uv};
  };
  const float sweep = Clamp01(fillAmount) * 360;
  // An amount of 0.3 sweeps 108 degrees: two full wedges and one of 18.
  for (float from = 0; from < sweep; from += kWedge) {
    const MeshVertex wedge[] = {{box.Centre(), middle}, onRim(from), onRim(std::min(from + kWedge, sweep))};
    list.DrawTriangles(sprite, wedge, toWorld, look);
  }
}

}  // namespace tf
