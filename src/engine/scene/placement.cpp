// Where a scene object is. Local values are the truth; world values are worked out when first read after a move.

#include "engine/scene/component.h"

namespace tf {

void SceneObject::SetLocalPosition(Vec2 position) {
  if (std::exchange(local.position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(local.rotation, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  if (std::exchange(local.scale, scale) != scale) MarkMoved();
}

void SceneObject::SetLocalDepth(float depth) {
  if (std::exchange(local.depth, depth) != depth) MarkMoved();
}

void SceneObject::SetLocalMirror(bool mirror) {
  if (std::exchange(local.mirror, mirror) != mirror) MarkMoved();
}

void SceneObject::SetPosition(Vec2 position) {
  if (!parent) return SetLocalPosition(position);
  if (Position() == position) return;
  local.position = parent->ToWorld().Inverse().Point(position);
  MarkMoved();
  // The trip through the parent's inverse rounds, and callers compare what they read back.
  Place();
  world.matrix.origin = position;
}

void SceneObject::SetRotation(float degrees) {
  const float above = ParentPlacement().rotation;
  SetLocalRotation(degrees - (local.mirror ? -above : above));
}

void SceneObject::SetDepth(float depth) { SetLocalDepth(depth - ParentPlacement().depth); }

Vec2 SceneObject::Right() const { return Affine::From({}, Rotation(), {1, 1}, IsMirrored()).x; }

Vec2 SceneObject::Up() const { return Affine::From({}, Rotation(), {1, 1}, IsMirrored()).y; }

const SceneObject::WorldPlacement& SceneObject::ParentPlacement() const {
  static const WorldPlacement kOrigin;
  return parent ? parent->Placed() : kOrigin;
}

void SceneObject::Place() const {
  const WorldPlacement& above = ParentPlacement();
  world.matrix = above.matrix * Affine::From(local.position, local.rotation, local.scale, local.mirror);
  world.scale = above.scale * local.scale;
  world.rotation = (local.mirror ? -above.rotation : above.rotation) + local.rotation;
  world.depth = above.depth + local.depth;
  world.mirror = above.mirror != local.mirror;
  moved = false;
}

// Everything beneath a marked object is marked already.
void SceneObject::MarkMoved() {
  if (std::exchange(moved, true)) return;
  for (Component* watcher : moveWatchers) watcher->OnMoved();
  for (SceneObject* child : children) child->MarkMoved();
}

}  // namespace tf
