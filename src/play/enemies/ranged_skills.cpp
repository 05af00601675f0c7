/*
 * Holds the attacks that work at a distance, along with a shield. Most act when an animation event
 * calls Attack, while the poison trail follows the enemy's movement from frame to frame. Shots and
 * pools take their damage from damager(), so scaling and upgrades apply to them all.
 */
#include "play/enemies/ranged_skills.h"

#include "core/widgets/animator_event_catcher.h"
#include "engine/content/register.h"
#include "play/combat/base_shield.h"
#include "play/enemies/aiming.h"
#include "play/enemies/spawning.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/growing_shot.h"

namespace tf {

REGISTER(Enemy_ClusterBullets, Enemy_RadianBullets, Enemy_Shield, Enemy_Slash, Enemy_ScatterPoison);

namespace {

constexpr float kSlashTriggerDistance = 4;
constexpr float kSlashRetrySeconds = 0.5F;
constexpr float kSlashRange = 8;

constexpr float kPoisonSpacing = 0.5F;

}  // namespace

void Enemy_ClusterBullets::Attack() {
  Shoot<Bullet>(bulletSource, posAttack->Position(), AimPoint(*this, DirectionToHero(*this)), damager(), layerTarget);
}

void Enemy_RadianBullets::Attack() {
  for (int i = 0; i < countFire; ++i) {
    // Whole degrees: 8 bullets stand 45 apart, while 7 stand 51 apart and leave a last gap of 54.
    // With a count of 0 the loop never gets to the division.
    const int degrees = i * (360 / countFire);
    Shoot<Bullet>(bulletSource, Position(), AimPoint(*this, Direction(static_cast<float>(degrees))), damager(),
                  layerTarget);
  }
}

void Enemy_Shield::Attack() { Get<Base_Shield>()->Shield(timeShield); }

void Enemy_Slash::OnStart() {
  // Without the base call the damage would stay 0.
  Enemy_Skill::OnStart();
  GetInChildren<AnimatorEventCatcher>()->Listen("attack", {this, &Enemy_Slash::Attack});
}

Routine Enemy_Slash::IEAttack() {
  while (true) {
    co_await Until([this] { return canAction(); });
    const bool isNear = DistanceToHero(*this) < kSlashTriggerDistance;
    if (isNear) anim->Play("attack");
    // An enemy too far away looks again after half a second instead of losing a whole attack
    // period.
    co_await Seconds(isNear ? timeAttack : kSlashRetrySeconds);
  }
}

void Enemy_Slash::Attack() {
  auto* slash = Arm<Slash>(slashSource, Position(), damager(), layerTarget);
  if (!slash) return;
  slash->Range = kSlashRange;
  slash->size = 1;
  slash->Fire(Normalized(head->Position() - Position()));
}

void Enemy_ScatterPoison::OnUpdate() {
  // Measured from the last pool, so an enemy that stands still does not pile up poison.
  if (Distance(Position(), pos) <= kPoisonSpacing) return;
  pos = Position();
  SpawnPoison(poisonSource, pos, damager(), range, timeLife);
}

}  // namespace tf
