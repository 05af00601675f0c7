/*
 * Lobs a poison shell at a marked spot, and splits the boss when it dies. Action marks the hero's
 * place and OnAttack fires at that same `posFire`, so a hero who moves on is not followed. On a
 * knock-down IEDie plays the death clip, whose event calls Split.
 */
#include "play/bosses/boss2.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/bosses/boss_controller.h"
#include "play/bosses/shots/lobbed_shots.h"
#include "play/combat/object_init.h"

namespace tf {
namespace {

constexpr float kShellRadius = 1;
constexpr int kDeathTrack = 2;

}  // namespace

REGISTER(Boss2_Attack, Boss2_Spilit);

float Boss2_Attack::Action() {
  posFire = HeroPosition();
  PoolingManager::GetObjectPooled(warningSource, posFire);
  return StrikeAttack::Action();
}

void Boss2_Attack::OnAttack() {
  action = false;
  if (auto* shell = Arm<Boss2_BulletPoison>(bulletSource, posAttack->Position(), damager(), layerTarget)) {
    shell->Range = kShellRadius;
    shell->Fire(posFire);
  }
  AudioManager::PlaySoundStatic("boss2_attack1");
}

void Boss2_Spilit::OnWake() {
  skeletonAnimation = GetInChildren<Skeleton>();
  skeletonAnimation->OnEventOf(stateDie, {this, &Boss2_Spilit::Split});
  Get<Base_TakeDamage>()->onKnockedDown.Add(this, [this] { Run(IEDie()); });
}

Routine Boss2_Spilit::IEDie() {
  skeletonAnimation->Set(kDeathTrack, stateDie, Loop::no);
  // Waiting out the clip leaves time for its event to call Split before the object goes.
  co_await Seconds(skeletonAnimation->Duration(stateDie));
  Get<ObjectInit>()->DestroyObject();
}

void Boss2_Spilit::Split() {
  auto* smaller = PoolingManager::GetObjectPooled<Boss_Controller>(enemySource, Position());
  if (!smaller) return;
  // Handed on before InitObject, so that the smaller boss starts with the flag of the one it came
  // from.
  smaller->isLast = Get<Boss_Controller>()->isLast;
  smaller->Get<ObjectInit>()->InitObject();
}

}  // namespace tf
