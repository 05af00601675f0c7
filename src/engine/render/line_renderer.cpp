/*
 * Builds bands out of quads, each joining the cross-sections at the two ends of a stretch. The
 * line works out both ends anew for every stretch from its fixed positions. The trail gathers
 * points in its late update, and its drawing only reads them.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/register.h"

namespace tf {
namespace {

// Turns the unit heading a quarter counterclockwise: from (0, 0) to (2, 0) gives (0, 1).
Vec2 LeftOf(Vec2 from, Vec2 to) {
  const Vec2 ahead = Normalized(to - from);
  return {-ahead.y, ahead.x};
}

}  // namespace

REGISTER(LineRenderer, TrailRenderer);

void BandRenderer::DrawBetween(DrawList& list, const Rib& from, const Rib& to) const {
  const std::array<MeshVertex, 4> corners = {{{from.centre - from.toLeftEdge, {from.along, 0}, from.color},
                                              {to.centre - to.toLeftEdge, {to.along, 0}, to.color},
                                              {to.centre + to.toLeftEdge, {to.along, 1}, to.color},
                                              {from.centre + from.toLeftEdge, {from.along, 1}, from.color}}};
  list.DrawQuad(sprite ? sprite : Sprite::White(), corners, Affine(), material);
}

void LineRenderer::Draw(DrawList& list) {
  const Affine toWorld = worldSpace ? Affine() : Object().ToWorld();
  for (std::size_t i = 1; i < positions.size(); ++i) {
    const Vec2 from = toWorld.Point(positions[i - 1]), to = toWorld.Point(positions[i]);
    // Taken from points already in world space, so that the object's scale does not reach the
    // width.
    const Vec2 side = LeftOf(from, to) * (width / 2);
    DrawBetween(list, {from, side, 0, color}, {to, side, 1, color});
  }
}

void TrailRenderer::OnLateUpdate() {
  while (!points.empty() && Time::Now() - points.front().laidAt >= time) points.pop_front();
  // An object at rest adds no points, so its trail runs out behind it.
  if (points.empty() || points.back().position != Position()) points.push_back({Position(), Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
  const int last = Count(points) - 1;
  const auto ribAt = [&](int i) {
    const float freshness = Clamp01(1 - static_cast<float>(Time::Now() - points[i].laidAt) / time);
    // Looking from the previous point to the next gives both stretches at a bend the same edge. At
    // either end the point itself replaces the missing neighbour.
    const Vec2 left = LeftOf(points[std::max(i - 1, 0)].position, points[std::min(i + 1, last)].position);
    return Rib{points[i].position, left * (width * freshness / 2), freshness, color.WithAlpha(color.a * freshness)};
  };
  for (int i = 1; i <= last; ++i) DrawBetween(list, ribAt(i - 1), ribAt(i));
}

}  // namespace tf
