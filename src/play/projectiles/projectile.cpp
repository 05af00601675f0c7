/*
 * Holds what the projectiles share: pooled effects, curved paths, the trigger's hit and the ways a
 * flight or an area ends. A trigger contact is filtered by layer, then hurt, then handed to
 * OnStruck for the subclass's own effect.
 */
#include "play/projectiles/projectile.h"

#include "core/pools/pooling_manager.h"
#include "core/util/bezier.h"

namespace tf {
namespace {

constexpr float kArcStep = 0.01F;

}  // namespace

SceneObject* ShowEffect(const Template& source, Vec2 position, float scale) {
  SceneObject* effect = PoolingManager::GetObjectPooled(source, position);
  // The pool may give nothing, so callers can get null back.
  if (effect) effect->SetLocalScale(scale);
  return effect;
}

std::vector<Vec2> ArcBetween(Vec2 from, Vec2 to, float bend) {
  const Vec2 ahead = Normalized(to - from);
  // Turning the unit direction a quarter to the left gives the side: from (0, 0) to (4, 0) with a
  // bend of 1, the control point is (2, 1).
  const Vec2 control = (from + to) / 2.0F + Vec2(-ahead.y, ahead.x) * bend;
  return Bezier::GetBezier(std::array{from, control, to}, kArcStep);
}

void Projectile::OnTriggerEnter(Collider& other) {
  if (!IsTarget(other)) return;
  Hit(other.Object(), damager);
  OnStruck(other);
}

void StraightShot::FlyPast(Vec2 point, Callback<> onEnd) {
  pointerMovement->SetDestination(EndOfFlight(Position(), point), std::move(onEnd));
}

void DamageArea::VanishIn(const Template& explosion) const {
  ShowEffect(explosion, Position(), range());
  Object().SetActive(false);
}

}  // namespace tf
