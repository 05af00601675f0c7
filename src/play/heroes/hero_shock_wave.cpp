/*
 * Listens for talent changes, and when the announced talent stands at its top level, strikes the
 * targets its base class finds and brings out a pooled wave on the hero.
 */
#include "play/heroes/hero_shock_wave.h"

#include "core/catalogue/talent_database.h"
#include "core/events/event_dispatcher.h"
#include "core/pools/pooling_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"
#include "play/weapons/weapon_attack.h"

namespace tf {
namespace {

constexpr float kRadius = 20;
constexpr float kDamage = 500;

}  // namespace

float Hero_ShockWave::range() const { return kRadius; }

void Hero_ShockWave::OnStart() {
  EventDispatcher::AddEvent(EventID::TalentChanged, this, &Hero_ShockWave::OnTalentChanged);
}

// A replaced hero is still on the bus.
void Hero_ShockWave::OnTalentChanged(TalentID talentID) {
  if (!IsLive() || TalentLevel(talentID) < kMaxTalentLevel) return;
  // The damage is a flat 500, which neither the hero's stats nor its equipment changes here.
  HitAll(FindTargets(), {kDamage, this});
  PoolingManager::GetObjectPooled(sockWaveSource, &Object());
}

REGISTER(Hero_ShockWave);

}  // namespace tf
