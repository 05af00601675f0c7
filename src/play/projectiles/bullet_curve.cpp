/*
 * Flies a missile along an arc, turning it towards each next point, and deals damage only at the
 * end.
 */
#include "play/projectiles/bullet_curve.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(BulletCurve);

void BulletCurve::OnWake() {
  pathMovement = Get<PathMovement>();
  // Asked for through a callback, so a speed set after waking still counts.
  pathMovement->Speed = {this, [this] { return speed; }};
  pathMovement->onNext = {this, [this](Vec2 point) { GameExtension::LookAt(Object(), kUp, point); }};
}

void BulletCurve::Fire(Vec2 point) {
  pathMovement->SetPath(ArcBetween(Position(), point, curve), 0, {this, &BulletCurve::Explosive});
}

void BulletCurve::Explosive() {
  HitTargets();
  DestroyObj();
}

}  // namespace tf
