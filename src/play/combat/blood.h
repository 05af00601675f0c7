#pragma once

#include "engine/ui/image.h"

namespace tf {

/// The hit-point bar of the nearest fighter above it. Its first child is hidden while that fighter is down.
class Blood : public Component {
 public:
  Ref<Image> hpBar;

 private:
  void OnWake() override;
  void OnHpChanged(float hp, float maxHp);

  DESCRIBE(Blood, Component, hpBar)
};

/// Leaves its parent and trails it at its authored offset, on a tether. It goes back inside while the parent is
/// inactive.
class BloodFollower : public Component {
 public:
  /// Drawn one unit long, to its left.
  Ref<SceneObject> connectObj;

 private:
  void OnWake() override;
  void OnEnable() override { attached = true; }
  void OnLateUpdate() override;

  Ref<SceneObject> target;
  Vec2 offset;
  bool attached = true;

  DESCRIBE(BloodFollower, Component, connectObj)
};

}  // namespace tf
