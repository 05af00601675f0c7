/*
 * Collects items through a circle trigger: whatever enters it and can be picked is told to go to
 * this object. A change of the magnet talent swaps the circle's radius for the one listed at the
 * new level.
 */
#include "play/heroes/magnet.h"

#include "core/catalogue/resources_data.h"
#include "core/catalogue/talents.h"
#include "core/events/event_dispatcher.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "play/items/item.h"
#include "play/weapons/weapon_attack.h"

namespace tf {
namespace {

constexpr float kStartRange = 1.5F;

}  // namespace

void Magnet::OnStart() {
  Get<CircleCollider>()->SetRadius(kStartRange);
  EventDispatcher::AddEvent(EventID::TalentChanged, this, &Magnet::OnTalentChanged);
}

void Magnet::OnTriggerEnter(Collider& other) {
  if (auto* item = other.Get<IPick>()) item->Pick(Object());
}

void Magnet::OnTalentChanged(TalentID talentID) {
  // Below level one there is no range to apply, so the circle keeps its radius.
  if (talentID != TalentID::magnet || TalentLevel(talentID) < 1) return;
  if (const auto* database = ResourcesData::GetTalentDatabase<MagnetDatabase>(talentID)) {
    Get<CircleCollider>()->SetRadius(AtLevel(database->ranges, TalentLevel(talentID)));
  }
}

REGISTER(Magnet);

}  // namespace tf
