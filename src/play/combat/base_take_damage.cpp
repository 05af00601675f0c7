#include "play/combat/base_take_damage.h"

#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"

namespace tf {

void Base_TakeDamage::OnWake() {
  data = Get<Base_Data>();
  shield = Get<Base_Shield>();
}

void Base_TakeDamage::TakeDamage(Damager damager) {
  if (!data->isLife() || shield->IsShield()) return;
  data->SetHpCurrent(data->hpCurrent() - damager.damage);
  ShowHit(damager);
  onHitted();
  if (!data->isLife()) onKnockedDown();
}

void Base_TakeDamage::KnockedDown() {
  data->SetHpCurrent(0);
  onKnockedDown();
}

void Base_TakeDamage::ShowHit(const Damager& damager) {
  if (damager.effect) ScaleToVictim(PoolingManager::GetObjectPooled(damager.effect, &Object()), Object());
  if (damager.info == DamagerInfo::crit) PoolingManager::GetObjectPooled("CritHit", &Object());
  if (damager.info == DamagerInfo::miss) PoolingManager::GetObjectPooled("MissHit", &Object());
}

REGISTER(Base_TakeDamage);

}  // namespace tf
