#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace tf {

namespace GameExtension {

inline bool EqualsLayer(const SceneObject& object, LayerMask mask) { return mask.Contains(object.GetLayer()); }
inline bool EqualsLayer(const Component& component, LayerMask mask) { return EqualsLayer(component.Object(), mask); }

/// Turns the object so that `startDirection`, in its own space, points at `point`.
void LookAt(SceneObject& object, Vec2 startDirection, Vec2 point);

/// The point that far along a path, held to its ends. An empty path gives `otherwise`.
Vec2 GetPositionAtDistance(std::span<const Vec2> points, float distance, Vec2 otherwise = {});
float GetLengthPath(std::span<const Vec2> points);

/// Moves the object to `point`, with the depth that makes lower things cover higher ones.
void ToPosition2D(SceneObject& object, Vec2 point);

/// A copy, safe to walk while children are added or moved.
inline std::vector<SceneObject*> GetChilds(const SceneObject& object) { return object.Children(); }

}  // namespace GameExtension

}  // namespace tf
