#pragma once

#include "engine/scene/scene_object.h"
#include "platform/input.h"

namespace tf {

/// Questions about this frame's touches. The held mouse button counts as one.
namespace PhaseInput {

bool IsTouch(PointerPhase phase);
inline bool IsTouchDown() { return IsTouch(PointerPhase::began); }
inline bool IsTouchUp() { return IsTouch(PointerPhase::ended); }

/// Whether a touch is over `target` or something inside it, covered or not.
bool IsPointerOverGameObject(const SceneObject& target);
/// Whether a touch is over any part of the interface that is on one of these layers.
bool IsPointerOverGameObject(LayerMask mask = LayerMask::All());
bool IsPointerOverGameObject(const Pointer& touch, LayerMask mask);

}  // namespace PhaseInput

}  // namespace tf
