/*
 * Moves enemies and picks their walking animation. A controller hands the motor a target callback;
 * each frame the motor asks it for a position, sets a destination just ahead of the body and turns
 * the body a little. Speed is a product of factors that drops to 0 on freezing or death. The
 * direction motor works without all this and sets a single far destination.
 */
#include "play/enemies/enemy_motor.h"

#include "core/catalogue/game_setup.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/combat/object_init.h"
#include "play/enemies/aiming.h"

namespace tf {

REGISTER(Enemy_Motor, Enemy_FollowUpPlayer_Controller, Enemy_Motor_Direction, Enemy_AroundScreen, EnemyAnimate);

namespace {

constexpr float kHardLevelSpeed = 1.2F;
constexpr float kBaseStageSpeed = 0.5F;
constexpr float kSpeedPerStage = 0.1F;
constexpr float kSlowShare = 0.8F;
constexpr float kCloseEnough = 0.1F;

constexpr float kCrossingLength = 100;

constexpr float kLeftBehindDistance = 20;
constexpr float kReturnDistance = 14;

}  // namespace

void Enemy_Motor::OnWake() {
  movement = Get<CharacterPointerMovement>();
  affect = Get<Enemy_Affect>();
  data = Get<Base_Data>();
  const GameSetup& setup = GameSetup::Current();
  if (setup.gameMode != GameMode::normal) return;
  if (setup.gameLevel != GameLevel::normal) speedWithHardLevel = kHardLevelSpeed;
  // Stage 1 walks at 0.1 + 0.5 = 0.6 of full speed; stage 5 reaches 1, and the cap holds it there.
  speedMultiWithStage = std::min(kSpeedPerStage * static_cast<float>(setup.stageSelected) + kBaseStageSpeed, 1.0F);
}

float Enemy_Motor::speedCurrent() const {
  if (IsFrozen(affect) || !data->isLife()) return 0;
  return speed * speedWithHardLevel * (slowWithStage ? kSlowShare : 1) * speedMultiWithStage * speedUp;
}

void Enemy_Motor::SetTarget(Callback<Vec2()> newTarget, Callback<> onArrival) {
  target = std::move(newTarget);
  callback = std::move(onArrival);
  if (!target) return movement->Stop();
  movement->speed = 1;
  // Handed over as a callback and not as a number, since a freeze, death or a new speedUp can
  // change the speed during the walk.
  movement->speedDynamic = {this, &Enemy_Motor::speedCurrent};
  Steer();
}

void Enemy_Motor::Stun(float time) {
  if (!data->isLife()) return;
  stunned = true;
  movement->Stop();
  // Timers are not merged: after a stun of 3 seconds, another of 1 second given one second later
  // ends both at second 2.
  CallAfter(time, [this] { stunned = false; });
}

void Enemy_Motor::OnDisable() {
  // A timer left running could cut short a stun in the next life. As the cancelled call can no
  // longer clear the flag, the next line does.
  CancelCalls();
  stunned = false;
}

void Enemy_Motor::OnUpdate() {
  if (!stunned && target) Steer();
}

void Enemy_Motor::Steer() {
  const Vec2 offset = target() - Position();
  // Within 0.1 of the target the destination is no longer pushed ahead, so the walker can reach
  // the last one and arrive.
  if (Length(offset) <= kCloseEnough || speedCurrent() <= 0) return;
  movement->SetDestination(Position() + body->Right(), callback);
  TurnTowards(*body, offset, speedRotate);
}

void Enemy_FollowUpPlayer_Controller::OnObjectInited() {
  Get<Enemy_Motor>()->SetTarget({this, [] { return HeroPosition(); }});
}

void Enemy_Motor_Direction::SetDirection(Vec2 direction) {
  if (!BlockRotate) body->SetRotation(AngleOf(direction));
  // The length of 100 holds for a direction of length 1, as nothing here normalises it.
  Get<PointerMovement>()->SetDestination(Position() + direction * kCrossingLength,
                                         {Get<ObjectInit>(), &ObjectInit::DestroyObject});
}

void Enemy_AroundScreen::OnUpdate() {
  if (!cameraView || Distance(Position(), cameraView->Position()) <= kLeftBehindDistance) return;
  // The return distance of 14 is below the limit of 20, so the enemy is not moved again on the
  // next frame.
  Object().SetPosition(cameraView->Position() + Direction(static_cast<float>(Random::Range(0, 360))) * kReturnDistance);
}

void EnemyAnimate::OnWake() {
  movement = GetInParents<CharacterPointerMovement>();
  anim = Get<Skeleton>();
}

void EnemyAnimate::OnUpdate() { anim->SetCurrent(movement && movement->moving() ? stateRun : stateIdle); }

}  // namespace tf
