/*
 * Delivers hits and pushes to whatever can take them, and leaves other objects alone.
 */
#include "play/combat/hit.h"

#include "engine/physics/rigid_body.h"

namespace tf {
namespace {

constexpr float kHitEffectRadius = 0.15F;

}  // namespace

bool Hit(SceneObject& target, const Damager& damager) {
  auto* intake = target.Get<IDamageable>();
  if (intake) intake->TakeDamage(damager);
  return intake != nullptr;
}

void HitAll(std::span<SceneObject* const> targets, const Damager& damager) {
  for (SceneObject* target : targets) Hit(*target, damager);
}

void Push(const Collider& target, Vec2 force) {
  if (RigidBody* body = target.AttachedBody()) body->AddForce(force);
}

void ScaleToVictim(SceneObject* effect, const SceneObject& victim) {
  const auto* circle = victim.Get<CircleCollider>();
  // A victim of radius 0.3 gives 0.3 / 0.15 = 2, twice the drawn size. The scale is set outright,
  // so a reused effect keeps nothing of its last victim's.
  if (effect && circle) effect->SetLocalScale(circle->Radius() / kHitEffectRadius);
}

}  // namespace tf
