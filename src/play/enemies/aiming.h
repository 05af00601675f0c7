#pragma once

#include "engine/scene/component.h"
#include "play/weapons/hero_find_target.h"

namespace tf {

/// Of unit length, or zero when the two stand on the same spot.
inline Vec2 DirectionToHero(const Component& from) { return Normalized(HeroPosition() - from.Position()); }
inline float DistanceToHero(const Component& from) { return Distance(HeroPosition(), from.Position()); }

/// One frame of swinging a part's +x axis round to `direction`. `rate` is the share of the way for each second.
void TurnTowards(SceneObject& part, Vec2 direction, float rate);

/// The point to fire a shot at so that it flies along `direction`.
inline Vec2 AimPoint(const Component& from, Vec2 direction) {
  constexpr float kShotRange = 20;
  return from.Position() + direction * kShotRange;
}

}  // namespace tf
