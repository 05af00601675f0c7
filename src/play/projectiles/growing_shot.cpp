/*
 * Swells shots as they fly and sets off the blast of Woodie's. `Launch` stores the start, the
 * growth length and the full scale, from which `OnNext` works out the size at each point the mover
 * reports.
 */
#include "play/projectiles/growing_shot.h"

#include "engine/content/register.h"
#include "play/projectiles/arming.h"

namespace tf {
namespace {

constexpr float kFirstShare = 0.2F;
constexpr float kShortestGrowth = 0.5F;
constexpr float kBlastSeconds = 1;

}  // namespace

REGISTER(Slash, BulletTriggerWoodie, ExplosiveWoodie);

void GrowingShot::OnWake() {
  StraightShot::OnWake();
  pointerMovement->next = {this, &GrowingShot::OnNext};
}

void GrowingShot::Launch(Vec2 travel, Vec2 facing, float growthLength, float scale) {
  root = Position();
  distance = growthLength;
  fullScale = scale;
  pointerMovement->SetDestination(root + travel, {this, &GrowingShot::Vanish});
  Object().SetRotation(Quaternion2D::FromToRotation(kUp, facing));
  // Sets the first size at once, or a reused shot would start at its old scale.
  OnNext(root);
}

void GrowingShot::OnNext(Vec2 point) const {
  // With a `distance` of 4, the shot has 0.2 of its scale at the start, 0.6 after one unit and all
  // of it after two.
  Object().SetLocalScale(fullScale * Lerp(kFirstShare, 1.0F, 2 * Distance(point, root) / distance));
}

// The lower bound keeps `OnNext` from dividing by zero when `Range` is 0.
void Slash::Fire(Vec2 dir) { Launch(dir * Range, dir, std::max(Range, kShortestGrowth), size); }

void BulletTriggerWoodie::Fire(Vec2 dir) { Launch(dir, dir, kShortestGrowth, 1); }

void BulletTriggerWoodie::OnStruck(Collider& target) {
  if (isHaveExplosive()) Blast();
  PushAhead(target, kShotForce);
}

void BulletTriggerWoodie::Blast() const {
  auto* blast = Arm<ExplosiveWoodie>(explosiveSource, Position(), damager.Scaled(ratioDamageExplosive), layerTarget);
  if (!blast) return;
  blast->Object().SetLocalScale(rangeExplosive);
  blast->Action();
}

Routine ExplosiveWoodie::IEAction() {
  HitTargets();
  // The damage is dealt once, before this wait, which only leaves the picture standing.
  co_await Seconds(kBlastSeconds);
  Object().SetActive(false);
}

}  // namespace tf
