#pragma once

#include "engine/animation/skeleton.h"
#include "engine/physics/rigid_body.h"
#include "play/combat/base_data.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// Freezes an enemy: it turns icy, its animation stands still and nothing can push it. Freezes overlap by count.
class Enemy_Affect : public Component, public IFreeze {
 public:
  bool canFreeze = true;

  void Freeze(float time) override;
  bool IsFreeze() const { return countFreeze > 0; }

 private:
  void OnWake() override;
  void OnDisable() override;

  void SetCountFreeze(int count);

  Ref<RigidBody> rig;
  Ref<Base_Data> data;
  Ref<Skeleton> skeletonAnimation;
  int countFreeze = 0;

  DESCRIBE(Enemy_Affect, Component, canFreeze)
};

/// An enemy without an Enemy_Affect is never frozen.
inline bool IsFrozen(const Enemy_Affect* affect) { return affect && affect->IsFreeze(); }

/// Brightens an enemy for a moment when it is hit, with a rest between flashes.
class Enemy_Hitted : public Component, public IObjectInit, public IObjectDestroyed {
 public:
  void OnObjectInited() override { activate = true; }
  void OnObjectDestroyed() override { Light(false); }

 private:
  void OnWake() override;

  Routine IEFlash();
  void Light(bool on);

  Ref<Enemy_Affect> affect;
  Ref<Renderer> ren;
  bool activate = false;

  DESCRIBE(Enemy_Hitted, Component)
};

}  // namespace tf
