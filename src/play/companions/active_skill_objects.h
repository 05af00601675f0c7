#pragma once

#include "core/sound/sound_bank.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "play/combat/combat_interfaces.h"
#include "play/combat/damager.h"

namespace tf {

/// Throws burning bottles round itself for the first five seconds of its flight.
class AirBombAttack : public Component, public IObjectInit {
 public:
  Template oilBottleSource;
  /// How long each fire burns.
  float TimeLife = 0;
  /// Seconds between bombs.
  float timeAttack = 0;
  /// The radius of each fire.
  float rangeAttack = 1;
  /// How far from the bomber a bottle lands.
  float radius = 3;
  float Dmg = 3;
  SoundKey soundActive;

  Damager damager() const { return {Dmg}; }

  void OnObjectInited() override;
  void Fire();
  void SpawnBomb();

 private:
  void OnUpdate() override { Fire(); }
  Routine IESetActiveAfter(float seconds, bool value);

  bool active = false;
  float time = 0;

  DESCRIBE(AirBombAttack, Component, oilBottleSource, TimeLife, timeAttack, rangeAttack, radius, Dmg, soundActive)
};

/// Hurts and freezes, once, whatever its trigger passes over.
class IceMap : public Component, public IObjectInit, public IContactListener {
 public:
  LayerMask layerTarget;
  float timeFreeze = 0;
  float Dmg = 3;
  SoundKey soundActive;

  Damager damager() const { return {Dmg}; }

  void OnObjectInited() override;
  void OnTriggerEnter(Collider& other) override;

  DESCRIBE(IceMap, Component, layerTarget, timeFreeze, Dmg, soundActive)
};

}  // namespace tf
