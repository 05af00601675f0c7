/*
 * Aims a crossbow and looses arrows from it, with a second set of numbers while the skill runs.
 * Each update tracks a target and turns the crossbow, and records whether it is aimed closely
 * enough. An attack uses up that aim, starts the animations and runs a routine that waits for the
 * draw and then launches the arrows.
 */
#include "play/heroes/raphen/raphen_attack.h"

#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/bullet.h"

namespace tf {
namespace {

constexpr float kRange = 7;
constexpr float kDamageRatio = 3;
constexpr float kTurnRate = 10;
constexpr float kDrawTime = 0.1F;
constexpr float kSpread = 0.2F;
// How far from the crossbow an arrow appears.
constexpr float kLead = 0.4F;

constexpr float kSkillRange = 10;
constexpr float kSkillCooldown = 0.01F;
constexpr float kSkillDamageRatio = kDamageRatio * 0.3F;
constexpr float kSkillScatter = 0.7F;
constexpr float kSkillLead = 1;

}  // namespace

float Raphen_Attack::range() const { return IsSkilling() ? kSkillRange : kRange; }

float Raphen_Attack::timeAttack() const {
  return timeAttackMultiply * (IsSkilling() ? kSkillCooldown : data->StatsAs<RaphenData>().timeAttacks[level()]);
}

Damager Raphen_Attack::damager() {
  return HeroAttack::damager().Scaled(IsSkilling() ? kSkillDamageRatio : kDamageRatio);
}

void Raphen_Attack::OnObjectInited() {
  // A shot cut off during the draw would leave this set, and the hero would then track no target
  // in its new life.
  action = false;
  HeroAttack::OnObjectInited();
}

void Raphen_Attack::OnUpdate() {
  // During the draw the target and the aim point are left as they were, though the crossbow goes
  // on turning.
  if (!action) {
    findTarget->Range = range();
    TrackTarget();
    if (target()) pointAttack = target()->Position();
  }
  if (!target()) return TurnToRest(*gunAttack, kTurnRate);
  lookTarget = TurnUpTowards(*gunAttack, pointAttack - Position(), kTurnRate) < kAimedWithinDegrees;
}

void Raphen_Attack::Attack() {
  // Skill shots need neither a target nor a finished turn.
  if (!IsSkilling() && !(target() && lookTarget)) return;
  lookTarget = false;
  for (Skeleton* skeleton : {BodyskeletonAnimation, GunSkeletonAnimation}) {
    // A shot still being played is left to finish, since the skill's cooldown of 0.01 seconds
    // would otherwise restart it over and over.
    if (skeleton->Current(kAttackTrack).empty()) {
      skeleton->PlayOnce(kAttackTrack, IsSkilling() ? stateAttackSkill : stateAttack);
    }
  }
  Run(IEFire());
}

Routine Raphen_Attack::IEFire() {
  action = true;
  co_await Seconds(kDrawTime);
  // The first ordinary arrow flies straight and the later ones spread.
  for (int i = 0; i < Current(database->countArrows, 1); ++i) IsSkilling() ? FireSkillArrow() : FireArrow(i > 0);
  action = false;
}

void Raphen_Attack::FireArrow(bool spread) {
  const Vec2 aside = spread ? gunAttack->Right() * Random::Range(-kSpread, kSpread) : Vec2();
  Launch(arrowSource, gunAttack->Position() + 2.0F * (gunAttack->Up() + aside), kLead);
}

void Raphen_Attack::FireSkillArrow() {
  // The aim lies at twice the distance: 10 ahead for a target 5 away. At the floor of 0.4 it is
  // still 0.8 ahead, more than the scatter of 0.7, so the arrow never points backwards.
  const float distance = std::max(Distance(Position(), pointAttack), kLead);
  const Vec2 scatter = Direction(Random::Angle()) * kSkillScatter;
  Launch(arrowSkillSource, gunAttack->Position() + gunAttack->Up() * (2 * distance) + scatter, kSkillLead);
}

void Raphen_Attack::Launch(const Template& source, Vec2 aim, float lead) {
  Shoot<Bullet>(source, MoveTowards(gunAttack->Position(), aim, lead), aim, damager(), findTarget->layerTarget);
}

REGISTER(Raphen_FindTarget, Raphen_Attack);

}  // namespace tf
