#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace tf {

enum class Triggers { include, skip };

struct RayHit {
  Collider* collider;
  /// A hair short of the surface, so that a cast from here still knows which side it is on.
  Vec2 point;
  /// Faces the side that the line came from.
  Vec2 normal;
  float distance;
};

/// Questions about the enabled colliders as they are at this very moment. They go by mask and ignore the collision
/// matrix. A list is a snapshot with one entry for each collider, in an order that the same run always repeats.
class Physics {
 public:
  static constexpr float kStep = Time::kRealDelta;

  static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask mask,
                                              Triggers triggers = Triggers::include);
  /// What overlaps a collider, itself apart. A collider that is not enabled overlaps nothing.
  static std::vector<Collider*> Overlap(const Collider& collider, LayerMask mask,
                                        Triggers triggers = Triggers::include);

  /// The nearest hit. A line of no length hits nothing.
  static std::optional<RayHit> Linecast(Vec2 from, Vec2 to, LayerMask mask, Triggers triggers = Triggers::include);
  static std::optional<RayHit> Raycast(Vec2 from, Vec2 direction, float distance, LayerMask mask,
                                       Triggers triggers = Triggers::include);

  /// For the engine's frame: takes a step, and reports its contacts, for every 1/60 s of game time that has passed.
  static void Advance();

 private:
  static std::vector<Collider*> OverlapShape(const Shape& shape, LayerMask mask, Triggers triggers);
};

}  // namespace tf
