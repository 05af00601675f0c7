#include "play/heroes/fiden/fiden_attack.h"

#include "engine/content/register.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/math/random.h"
#include "play/combat/hit.h"
#include "play/projectiles/strike.h"

namespace tf {
namespace {

constexpr float kSkillCooldownFactor = 0.1F;
constexpr int kBreathPasses = 5;
constexpr float kBreathGap = 0.2F;
constexpr float kBurnCooldown = 4;
constexpr float kBurnGap = 0.1F;

}  // namespace

float Fiden_Attack::timeAttack() const { return AnimatedAttack::timeAttack() * (IsSkilling() ? kSkillCooldownFactor : 1); }

void Fiden_Attack::OnWake() {
  AnimatedAttack::OnWake();
  findTargets->layerTarget = layerTarget;
}

void Fiden_Attack::OnLevelChanged() {
  fireObject->SetLocalScale(Current(database->sizeBurn));
  ResetAttack();
}

void Fiden_Attack::Attack() {
  if (!target()) return;
  AnimatedAttack::Attack();
  // Off first, so that a breath which overlaps the last starts the flame afresh.
  fire->SetActive(false);
  fire->SetActive(true);
  Run(IEFire());
}

Routine Fiden_Attack::IEFire() {
  AudioManager::PlaySoundStatic("BABY BREATHING FIRE 4");
  for (int pass = 0; pass < kBreathPasses; ++pass) {
    HitAll(findTargets->FindTargets(), damager());
    co_await Seconds(kBreathGap);
  }
}

float Burn_Attack::timeAttack() const { return timeAttackMultiply * kBurnCooldown; }

Routine Burn_Attack::IEFire() {
  const std::vector<SceneObject*> found = Get<Burn_FindTarget>()->FindTargets();
  std::vector<Ref<SceneObject>> victims(found.begin(), found.end());
  for (int left = Current(database->countBurns); left > 0 && !victims.empty(); --left) {
    const auto picked = victims.begin() + Random::Range(0, Count(victims));
    if (*picked) Strike((*picked)->Position());
    victims.erase(picked);
    co_await Seconds(kBurnGap);
  }
}

void Burn_Attack::Strike(Vec2 point) {
  auto* strike = PoolingManager::GetObjectPooled<PointerFiden>(burnSource, point);
  if (!strike) return;
  strike->damager = damager();
  strike->layerTarget = Get<Burn_FindTarget>()->layerTarget;
  strike->Range = Current(database->ranges);
  strike->Fire(point);
}

REGISTER(Fiden_FindTarget, Fiden_Attack, Burn_FindTarget, Burn_Attack);

}  // namespace tf
