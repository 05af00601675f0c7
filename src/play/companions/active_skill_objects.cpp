/*
 * Drops burning bottles from a flying bomber and freezes what an ice trigger touches. Both start
 * with OnObjectInited, which plays their sound. For the bomber it also starts two timers that open
 * and close `active`, the flag that Fire checks each frame before it counts towards the next bomb.
 */
#include "play/companions/active_skill_objects.h"

#include "core/pools/pooling_manager.h"
#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "play/combat/hit.h"
#include "play/weapons/talents/ordnance.h"

namespace tf {

namespace {

constexpr float kBayOpensAfter = 0.1F;
constexpr float kBayClosesAfter = 5;

}  // namespace

REGISTER(AirBombAttack, IceMap);

void AirBombAttack::OnObjectInited() {
  active = false;
  AudioManager::PlaySoundStatic(soundActive);
  // Both timers count from now, side by side, so bombs can fall between 0.1 and 5 seconds.
  Run(IESetActiveAfter(kBayOpensAfter, true));
  Run(IESetActiveAfter(kBayClosesAfter, false));
}

Routine AirBombAttack::IESetActiveAfter(float seconds, bool value) {
  co_await Seconds(seconds);
  active = value;
}

void AirBombAttack::Fire() {
  if (!active) return;
  time += Time::Delta();
  if (time < timeAttack) return;
  time = 0;
  SpawnBomb();
}

void AirBombAttack::SpawnBomb() {
  auto* bottle = PoolingManager::GetObjectPooled<OilBottle>(oilBottleSource, Position());
  bottle->damager = damager();
  bottle->Range = rangeAttack;
  bottle->timeLife = TimeLife;
  bottle->Fire(Position() + Direction(static_cast<float>(Random::Range(0, 360))) * radius);
}

void IceMap::OnObjectInited() { AudioManager::PlaySoundStatic(soundActive); }

void IceMap::OnTriggerEnter(Collider& other) {
  if (!layerTarget.Contains(other.GetLayer())) return;
  Hit(other.Object(), damager());
  // Freezing is separate from the hit: a target without an intake can still freeze.
  if (auto* status = other.Get<IFreeze>()) status->Freeze(timeFreeze);
}

}  // namespace tf
