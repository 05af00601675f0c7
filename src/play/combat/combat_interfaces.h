#pragma once

#include "play/combat/damager.h"

namespace tf {

/// Takes hits.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(Damager damager) = 0;
};

/// Told by ObjectInit that its object begins a life.
class IObjectInit {
 public:
  virtual ~IObjectInit() = default;
  virtual void OnObjectInited() = 0;
};

/// Told by ObjectInit that its object's life is over. The object is inactive by then.
class IObjectDestroyed {
 public:
  virtual ~IObjectDestroyed() = default;
  virtual void OnObjectDestroyed() = 0;
};

/// Can be held fast in ice for `time` seconds.
class IFreeze {
 public:
  virtual ~IFreeze() = default;
  virtual void Freeze(float time) = 0;
};

/// Can be stopped from walking for `time` seconds.
class IStun {
 public:
  virtual ~IStun() = default;
  virtual void Stun(float time) = 0;
};

/// Can hide from target searches.
class IVisible {
 public:
  virtual ~IVisible() = default;
  virtual bool IsVisible() const = 0;
};

// Further states that an attack may ask of its target. No fighter has one of them.

class IHeal {
 public:
  virtual ~IHeal() = default;
  virtual void Heal(float damageHeal) = 0;
};

class IBurn {
 public:
  virtual ~IBurn() = default;
  virtual void Burn() = 0;
};

class IBuffDamage {
 public:
  virtual ~IBuffDamage() = default;
  virtual bool IsBuffDamage() const = 0;
  virtual void BuffDamage() = 0;
};

class IShieldBubble {
 public:
  virtual ~IShieldBubble() = default;
  virtual bool IsShieldBubble() const = 0;
  virtual void ShieldBubble() = 0;
};

class IPetrify {
 public:
  virtual ~IPetrify() = default;
  virtual void Petrify() = 0;
};

class IEnemyRangeBuff {
 public:
  virtual ~IEnemyRangeBuff() = default;
  virtual void ForceCountAttack(int countAttack) = 0;
};

}  // namespace tf
