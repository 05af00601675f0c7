/*
 * Runs a turret attack in two alternating halves: one use throws turrets towards the walls, the
 * next calls them back. Action and IEAttack start animator states, and the events of those states
 * do the throwing, recalling and shooting. The boss holds the turrets it threw in debrises, which
 * both the recall and the boss's own end empty.
 */
#include "play/bosses/general/debris.h"

#include "core/motion/quaternion2d.h"
#include "core/util/geometry.h"
#include "core/widgets/animator_event_catcher.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/enemies/aiming.h"
#include "play/enemies/spawning.h"
#include "play/projectiles/bullet.h"

namespace tf {

REGISTER(DebrisBoss12, Boss_Action12);

namespace {

constexpr float kSettleSeconds = 1;
constexpr int kVolleyCount = 3;
constexpr float kAppearSeconds = 0.4F;
constexpr int kShotsPerVolley = 3;
constexpr float kShotSeconds = 0.25F;
constexpr float kVolleyRestSeconds = 3;

constexpr float kActionWait = 5;
constexpr float kRestSeconds = 20;
constexpr float kThrowRange = 100;
constexpr float kGapToWall = 1;
constexpr float kRecallSeconds = 0.4F;

}  // namespace

void DebrisBoss12::OnWake() {
  StraightShot::OnWake();
  GetInChildren<AnimatorEventCatcher>()->Listen("attack", {this, [this] {
                                                             Shoot<Bullet>(bulletSource, posAttack->Position(),
                                                                           AimPoint(*this, posAttack->Up()), damager,
                                                                           layerTarget);
                                                           }});
}

void DebrisBoss12::Fire(Vec2 point) {
  // The barrel lies along -y, so pointing +y at the target makes the turret fly barrel last.
  GameExtension::LookAt(Object(), kUp, point);
  pointerMovement->SetDestination(point, {this, [this] { Run(IEAttack()); }});
}

void DebrisBoss12::Return() {
  // A volley may still be running, and its next LookAt would turn the turret away from its way
  // home.
  StopRoutines();
  GameExtension::LookAt(Object(), kDown, master->Position());
  pointerMovement->SetDestination(master->Position(), {this, &DebrisBoss12::Vanish});
}

// One run takes 1 + 3 * (0.4 + 3 * 0.25 + 3) = 13.45 seconds after landing; the turret then stays
// until it is recalled.
Routine DebrisBoss12::IEAttack() {
  co_await Seconds(kSettleSeconds);
  for (int volley = 0; volley < kVolleyCount; ++volley) {
    GameExtension::LookAt(Object(), kDown, HeroPosition());
    anim->Play("appear");
    co_await Seconds(kAppearSeconds);
    for (int shot = 0; shot < kShotsPerVolley; ++shot) {
      anim->Restart("attack");
      co_await Seconds(kShotSeconds);
    }
    anim->Play("disappear");
    co_await Seconds(kVolleyRestSeconds);
  }
}

void Boss_Action12::OnWake() {
  auto* eventCatcher = GetInChildren<AnimatorEventCatcher>();
  eventCatcher->Listen("attack", {this, &Boss_Action12::Throw});
  eventCatcher->Listen("return", {this, &Boss_Action12::Return});
}

float Boss_Action12::Action() {
  anim->Play(attacking ? "attack2" : "attack");
  attacking = !attacking;
  Run(IERest());
  return kActionWait;
}

Routine Boss_Action12::IERest() {
  action = true;
  co_await Seconds(kRestSeconds);
  action = false;
}

void Boss_Action12::Throw() {
  for (const SceneObject* hand : posThrows) {
    // The ray starts at the boss and takes only its direction from the hand; a hand with no wall
    // within 100 units throws nothing.
    const auto wall = Physics::Raycast(Position(), hand->Up(), kThrowRange, layerWall);
    if (!wall) continue;
    auto* debris = Arm<DebrisBoss12>(debrisSource, hand->Position(), {damageFire, this}, layerTarget);
    if (!debris) continue;
    debris->master = &Object();
    debris->Fire(PointShortOf(Position(), wall->point, kGapToWall));
    debrises.emplace_back(debris);
  }
}

// Each leaves the list only as it is sent back, so that the boss's end still finds the rest.
Routine Boss_Action12::IEReturn() {
  // Walks a copy, because the list can change during each wait; a turret already taken out by
  // OnObjectDestroyed erases nothing and is skipped.
  for (DebrisBoss12* debris : std::vector(debrises)) {
    if (std::erase(debrises, debris) == 0) continue;
    debris->Return();
    co_await Seconds(kRecallSeconds);
  }
}

void Boss_Action12::OnObjectDestroyed() {
  for (DebrisBoss12* debris : std::exchange(debrises, {})) debris->Vanish();
  // IERest may be cut short, so both flags are reset here; the next use is then a throw again.
  attacking = false;
  action = false;
}

}  // namespace tf
