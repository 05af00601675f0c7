/*
 * Turns the heal talent into hit points. The catcher listens for talent changes, works out a share
 * of the hero's maximum and passes it to the heal component, which raises the current hit points
 * and shows the effect.
 */
#include "play/heroes/hero_heal.h"

#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "core/events/event_dispatcher.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/base_data.h"

namespace tf {

void Hero_Heal::Heal(float value) {
  auto* data = Get<Base_Data>();
  if (value <= 0 || !data->isLife()) return;
  data->SetHpCurrent(data->hpCurrent() + value);
  healObj->SetActive(true);
}

void Hero_TalentHealCatcher::OnStart() {
  EventDispatcher::AddEvent(EventID::TalentChanged, this, &Hero_TalentHealCatcher::OnTalentChanged);
}

// A replaced hero is still on the bus.
void Hero_TalentHealCatcher::OnTalentChanged(TalentID talentID) {
  if (talentID != TalentID::heal || !IsLive()) return;
  const auto* database = ResourcesData::GetTalentDatabase<HealDatabase>(talentID);
  // With a maximum of 2000 and a ratio of 0.25, the hero is given 500.
  if (database) Get<Hero_Heal>()->Heal(Get<Base_Data>()->maxHp * database->ratioHealWithMaxHp);
  AudioManager::PlaySoundStatic("heal");
}

REGISTER(Hero_Heal, Hero_TalentHealCatcher);

}  // namespace tf
