#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/input.h"

namespace tf {

/// The floating stick that steers the hero. It jumps to where a finger or the mouse goes down, trails a finger that
/// drags far beyond its rim, and goes home on release. Lengths are in world units of the interface camera.
class Joystick : public Component {
 public:
  static inline Ref<Joystick> Instance;

  /// A touch on an element of these layers leaves the stick alone.
  LayerMask layerBlock;
  Ref<SceneObject> handler;
  Ref<SceneObject> arrow;
  /// The handle's travel.
  float radius = 1.8F;
  /// How far beyond the rim a finger goes before the stick follows.
  float radiusExtent = 2;

  /// Of unit length, or zero while the handle rests.
  Vec2 direction() const;
  /// Zero unless it is pushed hard.
  Vec2 directionMax() const;
  /// Releases it, and shows or hides it.
  void SetActive(bool value);

 private:
  void OnWake() override;
  void OnUpdate() override;

  Vec2 DirectionBeyond(float threshold) const;
  bool IsBlocked(const Pointer& pointer) const;
  void Drag(Vec2 point);
  void Release();
  void TurnArrow();

  /// Its home, from its anchor.
  Vec2 root;
  std::optional<int> pointerID;

  DESCRIBE(Joystick, Component, layerBlock, handler, arrow, radius, radiusExtent)
};

}  // namespace tf
