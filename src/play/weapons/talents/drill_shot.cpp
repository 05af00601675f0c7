/*
 * Launches pooled drills that bounce off the edges of the main camera's view until their lifetime
 * ends. Attack fills in each drill's values before it calls Fire, which sets the heading and
 * starts the timer from timeLife. OnUpdate then moves the drill each frame.
 */
#include "play/weapons/talents/drill_shot.h"

#include "core/pools/pooling_manager.h"
#include "core/scenes/camera_manager.h"
#include "engine/content/register.h"
#include "play/weapons/burst.h"

namespace tf {

REGISTER(Drill, DrillShot_Attack);

void Drill::Fire(Vec2 heading) {
  SetDirection(heading);
  // A reused drill could still hold a call from an earlier Fire, which would end this flight
  // early.
  CancelCalls();
  CallAfter(timeLife, [this] { DestroyDrill(); });
}

void Drill::SetDirection(Vec2 heading) {
  direction = heading;
  Object().SetRotation(Quaternion2D::FromToRotation(kUp, direction));
}

void Drill::OnStart() { camView = CameraManager::GetCamera("main"); }

void Drill::OnUpdate() {
  const Vec2 next = Position() + direction * speed * Time::Delta();
  const Vec2 held = camView ? glm::clamp(next, camView->View().min, camView->View().max) : next;
  Object().SetPosition(held);
  // The clamp changes only an axis that crossed an edge, so only that one is mirrored: at the
  // right edge (0.6, 0.8) becomes (-0.6, 0.8).
  if (held != next) SetDirection(direction * Vec2(held.x == next.x ? 1 : -1, held.y == next.y ? 1 : -1));
}

void DrillShot_Attack::Attack() {
  for (int i = 0; i < Current(database->countDrillShots); ++i) {
    auto* drill = PoolingManager::GetObjectPooled<Drill>(isSuper() ? drillSourceSuper : drillSourceNormal, Position());
    if (!drill) return;
    drill->Object().SetLocalScale(Current(database->sizes));
    drill->timeLife = timeLife();
    drill->damager = damager().Scaled(Current(database->ratioDamages));
    drill->Fire(RandomHeading());
  }
}

}  // namespace tf
