/*
 * Applies the pick-ups that act on the fight at once. Meat and speed work on the hero's own
 * components, the bomb strikes around the spot where its flight ended, and the magnet starts the
 * flight of the gems and leaves each to arrive by itself.
 */
#include "play/items/power_ups.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/growth.h"
#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "play/combat/base_data.h"
#include "play/combat/hit.h"
#include "play/heroes/hero_heal.h"
#include "play/heroes/hero_motor.h"
#include "play/items/item_diamond.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

constexpr float kMeatShare = 0.3F;
constexpr float kSpeedSeconds = 8;
constexpr float kBombDamage = 1500;
constexpr float kBombStepPerStage = 0.5F;
constexpr float kBombRange = 40;

// A hero has to be present, since the pointer is dereferenced unchecked.
SceneObject& Hero() { return *GamePlay_LoadCharacter::CurrentHero(); }

}  // namespace

REGISTER(ItemMeat, ItemSpeed, ItemBomb, ItemMagnet);

void ItemMeat::Use() {
  // The upgrade multiplies the share and is not added to it: a factor of 1.5 turns 0.3 into 0.45,
  // which heals 90 of 200.
  const float share = kMeatShare * PercentMore(GeneralUpgradeValue(GeneralUpgradeID::increaseHealItem));
  Hero().Get<Hero_Heal>()->Heal(Hero().Get<Base_Data>()->maxHp * share);
  AudioManager::PlaySoundStatic("heal");
}

void ItemSpeed::Use() {
  Hero().Get<Hero_Motor>()->SpeedUp(kSpeedSeconds);
  AudioManager::PlaySoundStatic("Speed");
}

void ItemBomb::Use() {
  const float damage = Growth(kBombStepPerStage, GameSetup::Current().stageSelected) * kBombDamage *
                       PercentMore(GeneralUpgradeValue(GeneralUpgradeID::increaseBombItem));
  const Camera& camera = *Camera::Showing(CameraSubject::field);
  // The circle only gathers candidates, and the field camera then drops those out of view. A
  // visible target beyond 40 units is not reached either.
  for (const Collider* target : Physics::OverlapCircle(Position(), kBombRange, layerTarget)) {
    if (camera.Sees(target->Position())) Hit(target->Object(), {damage, this});
  }
  AudioManager::PlaySoundStatic("explosive_3");
  PoolingManager::GetObjectPooled(ShockWaveSource, Position());
}

void ItemMagnet::Use() { ItemDiamond::PickAll(); }

}  // namespace tf
