#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Can be drawn to a collector.
class IPick {
 public:
  virtual ~IPick() = default;
  virtual void Pick(SceneObject& target) = 0;
};

/// A pooled pick-up. Once picked it hops back from its target, flies to it and takes effect there.
class Item : public Component, public IPick {
 public:
  /// Raised on arrival, before the effect.
  Callback<void(SceneObject&)> onUse;

  /// Only the first pick counts.
  void Pick(SceneObject& collector) override;

 protected:
  void OnEnable() override;
  virtual void Use() = 0;

 private:
  Routine IEFly(Ref<SceneObject> target);

  bool picked = false;

  DESCRIBE(Item, Component)
};

}  // namespace tf
