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

class IFreeze {
 public:
  virtual ~IFreeze() = default;
  virtual void Freeze(float time) = 0;
};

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

}  // namespace tf
