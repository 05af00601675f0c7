/*
 * Plays a boss's entrance and its death. Being knocked down counts the quest kill and starts the
 * death routine, which takes 2.5 seconds from blast to the end of the fade and then gives up the
 * object. OnObjectDestroyed undoes what that routine changed, so that a pooled boss starts its
 * next life solid, visible and without a leftover animation.
 */
#include "play/bosses/boss_life.h"

#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "play/bosses/boss_controller.h"
#include "play/combat/object_init.h"
#include "play/enemies/enemy_destroyed.h"
#include "play/items/drops.h"

namespace tf {

REGISTER(Boss_Appear, Boss_Destroyed);

namespace {

constexpr float kAppearMix = 0.2F;

constexpr float kDropRadius = 2;
constexpr int kAncientCoinPercent = 30;
constexpr float kBlastSeconds = 0.5F;
constexpr float kCollapseSeconds = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void Boss_Appear::OnWake() {
  skeletonAnimation->PlayOnce(1, stateAppear, kAppearMix);
  AudioManager::PlaySoundStatic(sound);
}

void Boss_Destroyed::OnWake() {
  skeletonAnimation = GetInChildren<Skeleton>();
  Get<Base_TakeDamage>()->onKnockedDown.Add(this, [this] {
    CountQuestKill();
    Run(IEDestroyed());
  });
}

bool Boss_Destroyed::isLastBoss() const { return Get<Boss_Controller>()->isLast; }

void Boss_Destroyed::OnObjectDestroyed() {
  Get<Collider>()->SetEnabled(true);
  skeletonAnimation->Clear();
  skeletonAnimation->color = kWhite;
}

void Boss_Destroyed::DropItems() {
  for (const Template& item : isLastBoss() ? itemSourcesLast : itemSources) DropNear(item, Position(), kDropRadius);
  // Rolled apart from the item list, so a coin comes on top of those drops.
  if (Random::Range(0, 100) < kAncientCoinPercent) DropNear(ancientCoinItemSource, Position(), kDropRadius);
  DropByUpgrade(GeneralUpgradeID::spawnEquipmentOnKillBoss, equipmentItemSource, Position(), kDropRadius);
}

Routine Boss_Destroyed::IEDestroyed() {
  // Switched off first, so that the dying body does not collide during the rest of the sequence.
  Get<Collider>()->SetEnabled(false);
  // Has to come before DestroyObject, because the choice of list reads `isLast`, which the
  // controller clears on destruction.
  DropItems();
  PoolingManager::GetObjectPooled(explosiveSource, Position());
  co_await Seconds(kBlastSeconds);
  skeletonAnimation->Set(2, stateDie, Loop::no);
  AudioManager::PlaySoundStatic(soundDie);
  co_await Seconds(kCollapseSeconds);
  co_await Tween(kFadeSeconds, Ease::linear, [this](float t) { skeletonAnimation->color = kWhite.WithAlpha(1 - t); });
  Get<ObjectInit>()->DestroyObject();
}

}  // namespace tf
