/*
 * Tests shapes for overlap and for crossings with a line, using Box2D's distance and ray-cast
 * routines without a b2World. Overlaps takes the convex pieces of both shapes pair by pair, and
 * Gap measures each pair after SetPiece has filled the two proxies. Cross walks the outline edge
 * by edge instead and keeps the nearest hit. Points are used as they stand, so kInPlace fills the
 * transforms that Box2D asks for.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/box2d_types.h"

namespace tf {
namespace {

const b2Transform kInPlace({0, 0}, b2Rot(0));

// A chain is one convex piece for each edge; anything else is a single piece.
int CountPieces(const Shape& shape) {
  if (shape.kind == Shape::Kind::circle) return 1;
  return shape.kind == Shape::Kind::chain ? Count(shape.points) - 1 : std::min(Count(shape.points), 1);
}

void SetPiece(b2DistanceProxy& proxy, std::span<b2Vec2, b2_maxPolygonVertices> corners, const Shape& shape, int index) {
  std::span<const Vec2> points = shape.points;
  if (shape.kind == Shape::Kind::circle) points = {&shape.centre, 1};
  if (shape.kind == Shape::Kind::chain) points = points.subspan(index, 2);
  const int count = std::min(Count(points), b2_maxPolygonVertices);
  std::ranges::transform(points.first(count), corners.begin(), ToBox2D);
  // The proxy keeps a pointer to the corners, not a copy, so the arrays live in Gap until
  // b2Distance has returned.
  proxy.Set(corners.data(), count, 0);
}

// Between the pieces' cores: a circle counts as its centre.
float Gap(const Shape& a, int pieceA, const Shape& b, int pieceB) {
  std::array<b2Vec2, b2_maxPolygonVertices> cornersA;
  std::array<b2Vec2, b2_maxPolygonVertices> cornersB;
  b2DistanceInput input{.transformA = kInPlace, .transformB = kInPlace, .useRadii = false};
  SetPiece(input.proxyA, cornersA, a, pieceA);
  SetPiece(input.proxyB, cornersB, b, pieceB);
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

}  // namespace

Rect Shape::Bounds() const {
  if (points.empty()) return {centre - radius, centre + radius};
  Rect bounds{points.front(), points.front()};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

bool Shape::Overlaps(const Shape& other, float margin) const {
  // Gap leaves radii out, so they count here: radii 1 and 2 with margin 0.5 let cores lie about
  // 3.5 apart.
  const float reach = radius + other.radius + margin + kTinyDistance;
  if (kind == Kind::circle && other.kind == Kind::circle) {
    const Vec2 between = other.centre - centre;
    return glm::dot(between, between) < reach * reach;
  }
  for (int i = 0; i < CountPieces(*this); ++i) {
    for (int j = 0; j < CountPieces(other); ++j) {
      if (Gap(*this, i, other, j) < reach) return true;
    }
  }
  return false;
}

std::optional<Shape::Crossing> Shape::Cross(Vec2 from, Vec2 to) const {
  std::optional<Crossing> nearest;
  b2RayCastInput line{ToBox2D(from), ToBox2D(to), 1};
  const auto cast = [&](const b2Shape& piece) {
    b2RayCastOutput hit;
    if (!piece.RayCast(&hit, line, kInPlace, 0)) return;
    nearest = {hit.fraction, FromBox2D(hit.normal)};
    // Shortening the line rejects later pieces that lie farther off: after a hit at 0.6, a
    // crossing at 0.8 fails and one at 0.3 replaces it.
    line.maxFraction = hit.fraction;
  };
  if (kind == Kind::circle) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(centre);
    circle.m_radius = radius;
    cast(circle);
  }
  // Four points make four edges of a polygon, the last one closing it, but three of a chain.
  for (int i = 0; i < Count(points) - (kind == Kind::chain ? 1 : 0); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(points[i]), ToBox2D(points[(i + 1) % points.size()]));
    cast(edge);
  }
  return nearest;
}

}  // namespace tf
