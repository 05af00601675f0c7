/*
 * Plays the attack animation at the timed weapon's pace and gives the aid at that animation's
 * event. The hero is looked up at the event, so the aid goes to whoever is current then, and
 * nothing happens without one.
 */
#include "play/companions/vehicles/vehicle_aids.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/combat/base_data.h"
#include "play/combat/base_shield.h"
#include "play/companions/companion.h"
#include "play/heroes/aim.h"
#include "play/heroes/hero_heal.h"
#include "play/run/game_play_load_character.h"

namespace tf {

REGISTER(Vehicle_Heal, Vehicle_Shield);

void VehicleAid::OnWake() {
  const auto aid = [this] {
    if (SceneObject* hero = GamePlay_LoadCharacter::CurrentHero()) Aid(*hero);
  };
  skeletonAnimation->OnEventOf(stateAttack, {this, aid});
}

void VehicleAid::Attack() { skeletonAnimation->PlayOnce(kOverTrack, stateAttack, kActionMix); }

void Vehicle_Heal::Aid(SceneObject& hero) {
  // The percentage already includes the upgrade: 10 percent of 200 hit points heals 20.
  hero.Get<Hero_Heal>()->Heal(hero.Get<Base_Data>()->maxHp * percentageHeal() / 100);
  PoolingManager::GetObjectPooled("Heal", Position());
}

void Vehicle_Shield::Aid(SceneObject& hero) {
  hero.Get<Base_Shield>()->Shield(timeShield());
  shieldObj->SetActive(true);
}

}  // namespace tf
