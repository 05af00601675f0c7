#pragma once

#include "play/combat/base_shield.h"

namespace tf {

/// Timed immunity, during which the hero is on a layer that enemies neither find nor touch.
class Hero_Immune : public TimedProtection {
 public:
  /// Does nothing for a hero that is down.
  void Immunity(float time);
  bool IsImmunity() const { return Holds(); }
  static Layer layerImmunityEnemy() { return Layer::Named("ImmunityEnemy"); }

 private:
  void OnWake() override { layer = Object().GetLayer(); }
  void OnCountChanged() override { Object().SetLayer(IsImmunity() ? layerImmunityEnemy() : layer); }

  Layer layer;

  DESCRIBE(Hero_Immune, TimedProtection)
};

}  // namespace tf
