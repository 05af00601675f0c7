/*
 * Hurts whatever the target finder reports, over and over, once a talent is held. The talent event
 * keeps the level and the drill's visibility up to date, while a single routine started with the
 * component waits for that level and then grinds.
 */
#include "play/heroes/sawber/drill_sawber_attack.h"

#include "core/events/event_dispatcher.h"
#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"
#include "play/heroes/hero_data.h"
#include "play/weapons/weapon_attack.h"

namespace tf {
namespace {

constexpr float kGrindGap = 0.1F;

}  // namespace

Damager Drill_Sawber_Attack::damager() {
  // Reads the hero's damage at each call, so nothing here goes stale when it changes.
  return {GetInParents<Hero_Data>()->currentData().damage * database->ratioDamage, this};
}

void Drill_Sawber_Attack::OnStart() {
  findTargets->layerTarget = layerTarget;
  EventDispatcher::AddEvent(EventID::TalentChanged, this, &Drill_Sawber_Attack::OnTalentChanged);
  Run(TakeDamageArea());
}

void Drill_Sawber_Attack::OnTalentChanged(TalentID talentID) {
  if (talentID != database->talentID) return;
  level = TalentLevel(talentID);
  drillObject->SetActive(level > 0);
}

Routine Drill_Sawber_Attack::TakeDamageArea() {
  // Holds the loop back until there is a level to look the ratio up with.
  co_await Until([this] { return level > 0; });
  while (true) {
    // Worked out anew for each pass, so a higher level counts from the next one. Both ratios
    // multiply: 10 damage at 0.5 and a level ratio of 2 gives 10.
    const Damager hit = damager().Scaled(AtLevel(database->ratioDamges, level));
    for (SceneObject* victim : findTargets->FindTargets()) {
      ScaleToVictim(PoolingManager::GetObjectPooled(hitSource, victim->Position()), *victim);
      Hit(*victim, hit);
    }
    co_await Seconds(kGrindGap);
  }
}

REGISTER(Drill_Sawber_Attack);

}  // namespace tf
