/*
 * Loads a drone's stats at the start of each life, moves it after the hero and scatters aiming
 * points.
 */
#include "play/companions/drones/drone.h"

#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace tf {

namespace {

constexpr float kFollowRate = 2;

}  // namespace

REGISTER(Drone_Data, Drone_FindTarget, Drone_FollowHero);

void Drone_Data::OnObjectInited() {
  stats = database->GetData();
  Fill(stats->maxHp);
}

void Drone_FollowHero::OnLateUpdate() {
  if (target) Object().SetPosition(Lerp(Position(), target->Position() + offset, kFollowRate * Time::Delta()));
}

Vec2 ScatteredRound(Vec2 centre, float reach) {
  // From (2, 3) with a reach of 0.5, x falls between 1.5 and 2.5 and y between 2.5 and 3.5.
  return centre + Vec2{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)} * reach;
}

}  // namespace tf
