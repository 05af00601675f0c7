#pragma once

#include "play/combat/combat_interfaces.h"

namespace tf {

/// A fighter's hit points. They never rise above the maximum, and may fall below zero.
class Base_Data : public Component, public IObjectInit {
 public:
  /// The maximum that a life begins with, unless a subclass works out another.
  float healthy = 0;
  float maxHp = 0;
  /// Raised with the hit points and their maximum.
  Event<float, float> onHpChanged;

  float hpCurrent() const { return hp; }
  void SetHpCurrent(float value);
  bool isLife() const { return hp > 0; }

  void OnObjectInited() override { Fill(healthy); }

 protected:
  /// Sets the maximum and the hit points to the same value.
  void Fill(float maximum);

 private:
  float hp = 0;

  DESCRIBE(Base_Data, Component, healthy)
};

}  // namespace tf
