/*
 * Picks the run or idle animation from whether the object has moved since the last frame, and
 * turns particles towards a head object.
 */
#include "play/heroes/hero_visuals.h"

#include "core/motion/quaternion2d.h"
#include "engine/animation/skeleton.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"

namespace tf {

void HeroAnimate::OnWake() {
  skeleton = Get<Skeleton>();
  pos = Position();
}

void HeroAnimate::OnLateUpdate() {
  // The exchange hands back the last frame's position while storing the present one for the next
  // comparison.
  const bool moved = Distance(std::exchange(pos, Position()), Position()) >= kTinyDistance;
  skeleton->SetCurrent(moved ? stateRun : stateIdle);
}

void WheelMarks::OnWake() { particle = Get<ParticleSystem>(); }

void WheelMarks::OnUpdate() {
  particle->startRotation = Quaternion2D::FromToRotation(Object().Up(), head->Position() - Position());
}

REGISTER(HeroAnimate, WheelMarks);

}  // namespace tf
