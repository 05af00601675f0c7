#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/contact_listener.h"
#include "engine/ui/image.h"
#include "play/combat/knot.h"

namespace tf {

/// A vehicle as a pick-up: it joins the chain of a hero who stands on it until its ring is full.
class Vehicle_Charge : public Component, public IContactListener {
 public:
  /// Shown while the hero stands on it, with `loader` filling.
  Ref<SceneObject> loadObj;
  Ref<Image> loader;
  /// Both are shown until it is collected.
  Ref<SceneObject> highlightObj;
  Ref<SceneObject> helpObj;
  /// Hidden for a vehicle that joins without being collected.
  Ref<SceneObject> trainObj;
  Ref<Skeleton> skeletonAnimation;
  /// Loops once it has joined.
  std::string stateAttack;
  bool initAwake = false;

  bool Used() const { return used; }

  /// Makes it wait to be collected.
  void Init();
  /// Joins the chain and starts its weapon.
  void OnUse(Knot_Head& head);
  void ForceUse(Knot_Head& head);

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void SetUsed(bool value);
  void SetCharger(Knot_Head* head);

  float timeLoad = 0;
  float t = 0;
  bool used = false;
  Ref<Knot_Head> hero;

  DESCRIBE(Vehicle_Charge, Component, loadObj, loader, highlightObj, helpObj, trainObj, skeletonAnimation, stateAttack,
           initAwake)
};

/// The hint over a waiting vehicle, which calls for attention now and then.
class VehicleHelp : public Component {
 public:
  Ref<Animator> anim;
  std::string idle = "idle";
  std::string action = "action";

 private:
  void OnEnable() override { Run(IEHelp()); }
  Routine IEHelp();

  DESCRIBE(VehicleHelp, Component, anim, idle, action)
};

}  // namespace tf
