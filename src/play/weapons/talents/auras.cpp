/*
 * Applies three talents at their cooldowns: a damaging circle, a storm and a heal. The circle
 * takes its radius in OnLevelChanged, while the other two read their level's values at each
 * Attack. SlashVortex_Attack hits nothing itself but hands a scaled damager to SlashVortex, whose
 * collision callback uses it.
 */
#include "play/weapons/talents/auras.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"
#include "play/combat/base_data.h"
#include "play/combat/hit.h"

namespace tf {

REGISTER(Magnetic_Attack, SlashVortex, SlashVortex_Attack, EnergyDrink_Attack);

void Magnetic_Attack::Super(bool value) const {
  magneticObjSuper->SetActive(value);
  magneticObjNormal->SetActive(!value);
}

void Magnetic_Attack::OnStart() {
  TalentWeapon::OnStart();
  magneticObj->SetActive(false);
}

void Magnetic_Attack::OnLevelChanged() {
  Super(isSuper());
  findTarget->Range = Current(database->ranges);
  magneticObj->SetLocalScale(findTarget->Range);
  magneticObj->SetActive(true);
  ResetAttack();
}

void Magnetic_Attack::Attack() {
  const auto targets = findTarget->FindTargets();
  for (SceneObject* target : targets) Hit(*target, damager().Scaled(database->ratioDamage));
  if (!targets.empty()) AudioManager::PlaySoundStatic("weapon_magnetic");
}

void SlashVortex::OnWake() {
  auto* particles = Get<ParticleSystem>();
  particles->collidesWith = layerTarget;
  // Reads damager at the moment of contact, so particles already flying use the newest value.
  particles->onCollision.Add(this, [this](Collider& other) { Hit(other.Object(), damager); });
}

void SlashVortex_Attack::Attack() {
  slashObj->SetActive(true);
  slashVortex->damager = damager().Scaled(Current(database->ratioDamages));
}

void EnergyDrink_Attack::Attack() {
  auto* hero = GetInParents<Base_Data>();
  // Must come before the heal, or a heal that fills the bar would show nothing.
  healObj->SetActive(hero->hpCurrent() < hero->maxHp);
  // With maxHp 200, a value of 5 adds 10.
  hero->SetHpCurrent(hero->hpCurrent() + hero->maxHp * Current(database->percentageHeals) / 100);
}

}  // namespace tf
