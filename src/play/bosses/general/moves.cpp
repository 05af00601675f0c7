/*
 * Four boss moves, each a routine started by Action, whose return value is a wait in seconds. The
 * chase leaves the walking to Enemy_Motor, while both charges and the jump set the object's
 * position themselves. The gore and the jump fix the hero's position before their warning, so a
 * hero who keeps moving can get clear.
 */
#include "play/bosses/general/moves.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "play/enemies/enemy_motor.h"
#include "play/projectiles/projectile.h"
#include "play/run/camera_vibrate.h"

namespace tf {

REGISTER(Boss_FollowPlayer, Boss_Gore, Boss_GoreReflection, Boss_Jump);

namespace {

constexpr float kFollowSeconds = 5;

constexpr float kAimSeconds = 2;

constexpr float kGoreWait = 10;
constexpr int kGoreCount = 3;
constexpr float kGoreWarningSeconds = 0.5F;
constexpr float kGoreSpeed = 10;

constexpr float kRampageWait = 15;
constexpr float kAngrySeconds = 1;
constexpr float kLungeSeconds = 0.5F;
constexpr float kRampageSeconds = 6;
constexpr float kSlowingSeconds = 2;
constexpr float kRampageSpeed = 20;
/// In radii of the boss.
constexpr float kWallLookAhead = 1.5F;
constexpr float kWallTurnSeconds = 0.5F;
constexpr float kWallGoreSeconds = 0.3F;

constexpr float kJumpWait = 5;
constexpr float kTakeOffSeconds = 0.5F;
constexpr float kAirSeconds = 1.5F;
constexpr Vec2 kOutOfTheField{1000, 0};
constexpr float kLandingShake = 0.5F;

}  // namespace

float Boss_FollowPlayer::Action() {
  // An older IEFollow left running would clear the target in the middle of the new chase.
  StopRoutines();
  Run(IEFollow());
  return kFollowSeconds;
}

Routine Boss_FollowPlayer::IEFollow() {
  Get<Enemy_Motor>()->SetTarget({this, [] { return HeroPosition(); }});
  co_await Seconds(kFollowSeconds);
  StopFollowing();
}

void Boss_FollowPlayer::StopFollowing() { Get<Enemy_Motor>()->SetTarget({}); }

float Boss_Gore::Action() { return Restart(IEGore(), kGoreWait); }

Routine Boss_Gore::IEGore() {
  for (int i = 0; i < kGoreCount; ++i) {
    co_await IEAim(kAimSeconds);
    const Vec2 point = HeroPosition();
    PoolingManager::GetObjectPooled(hintSource, point);
    co_await Seconds(kGoreWarningSeconds);
    co_await IERunTo(point);
  }
}

// It counts the way down, since a wall may keep the boss from ever standing on the point.
Routine Boss_Gore::IERunTo(Vec2 point) {
  // At speed 10 and 0.02 seconds a frame each step is 0.2, so with a point 5 units off the loop
  // ends after about 25 frames, whether the point is reached or not.
  for (float way = Distance(Position(), point); way > 0 && Position() != point;) {
    const float step = kGoreSpeed * Time::Delta();
    Object().SetPosition(MoveTowards(Position(), point, step));
    way -= step;
    co_await NextFrame();
  }
}

float Boss_GoreReflection::Action() { return Restart(IEGore(), kRampageWait); }

// The ray starts at the centre: with a radius of 2 it is 3 long, so the boss turns when its edge
// is 1 from the wall. Without a CircleCollider it reports no wall.
bool Boss_GoreReflection::MeetsWall(Vec2 direction) const {
  const auto* col = Get<CircleCollider>();
  return col && Physics::Raycast(Position(), direction, col->Radius() * kWallLookAhead, layerWall);
}

Routine Boss_GoreReflection::IEGore() {
  co_await IEAim(kAimSeconds);
  const Vec2 point = HeroPosition();
  anim->Play("angry");
  co_await Seconds(kAngrySeconds);
  anim->Play("attack");
  co_await Seconds(kLungeSeconds);
  Vec2 direction = Normalized(point - Position());
  for (float t = 0; t < kRampageSeconds;) {
    // Only frames of movement count towards the six seconds; the pauses at a wall lengthen the
    // charge.
    t += Time::Delta();
    if (MeetsWall(direction)) {
      // Taken before the turn, so the boss sets off for where the hero was when it met the wall.
      direction = DirectionToHero(*this);
      co_await IEAim(kWallTurnSeconds);
      anim->Restart("gore");
      co_await Seconds(kWallGoreSeconds);
    }
    // Full speed until 4 seconds, then a linear fall: at 5 the pace is 0.5, or 10 units a second,
    // and at 6 it is 0.
    const float pace = Clamp01((kRampageSeconds - t) / kSlowingSeconds);
    Object().SetPosition(Position() + direction * (kRampageSpeed * Time::Delta() * pace));
    co_await NextFrame();
  }
  anim->Play("attack");
}

float Boss_Jump::Action() {
  Run(IEJump());
  return kJumpWait;
}

Routine Boss_Jump::IEJump() {
  const Vec2 point = HeroPosition();
  ShowEffect(hintSource, point, range);
  anim->Play("jump");
  co_await Seconds(kTakeOffSeconds);
  PoolingManager::GetObjectPooled(smokeSource, Position());
  Object().SetPosition(kOutOfTheField);
  co_await Seconds(kAirSeconds);
  Object().SetPosition(point);
  anim->Play("drop");
  CameraVibrate::Vibrate(kLandingShake);
  PoolingManager::GetObjectPooled(smokeSource, point);
  // Searches around Position(), so the boss must be back from kOutOfTheField by now.
  TakeDamage();
}

void Boss_Jump::TakeDamage() {
  for (const Collider* target : Physics::OverlapCircle(Position(), range, layerTarget))
    Hit(target->Object(), {damage, this});
}

}  // namespace tf
