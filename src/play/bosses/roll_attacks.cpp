/*
 * Rolls the curled boss at the hero with a doubled collider radius, after an aiming arrow. The
 * routine sets the arrow and the radius and puts them back, and OnObjectDestroyed restores both if
 * it is cut short.
 */
#include "play/bosses/roll_attacks.h"

#include "core/motion/arrival.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr int kTrack = 2;
constexpr float kAimSeconds = 1;
constexpr float kCurledGrowth = 2;
constexpr float kLongestRoll = 5;

}  // namespace

REGISTER(Boss5_RollAttack, Boss7_RollAttack, Boss11_RollAttack);

void BossRollAttack::OnObjectDestroyed() {
  colliderCircle->SetRadius(colRadius);
  arrowWarning->SetActive(false);
}

Routine BossRollAttack::IEAction() {
  action = true;
  arrowWarning->SetActive(true);
  co_await Seconds(kAimSeconds);

  colliderCircle->SetRadius(kCurledGrowth * colRadius);
  // Held, so that the boss does not show uncurled for the frame before it rolls.
  skeletonAnimation->Set(kTrack, stateUp, Loop::no);
  co_await Seconds(skeletonAnimation->Duration(stateUp));

  arrowWarning->SetActive(false);
  action = false;
  // Read only now, so the roll heads for where the hero is after the aiming and curling.
  co_await IERollTo(HeroPosition());

  action = true;
  co_await IEPlay(kTrack, stateBack, 0);
  colliderCircle->SetRadius(colRadius);
  action = false;
}

Routine BossRollAttack::IERollTo(Vec2 point) {
  skeletonAnimation->Set(kTrack, stateRoll, Loop::yes);
  // Ends the looping state about when the boss arrives: 12 units at speed 6 take 2 seconds.
  skeletonAnimation->QueueEmpty(kTrack, 0, Distance(Position(), point) / speed);
  const double start = Time::Now();
  // The time limit ends a roll that something keeps from its point.
  while (!HasArrived(Position(), point) && Time::Now() - start < kLongestRoll) {
    Object().SetPosition(MoveTowards(Position(), point, speed * Time::Delta()));
    co_await NextFrame();
  }
}

}  // namespace tf
