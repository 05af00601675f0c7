#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tf {

class Knot_Body;

/// The front of a chain. It records the path that it has taken, for the members to follow.
class Knot_Head : public Component {
 public:
  /// Puts the object's Knot_Body, if it has one that is not in the chain yet, at the chain's end.
  void AddKnot(SceneObject& member);
  int countKnot() const { return Count(knots); }
  const std::vector<Ref<Knot_Body>>& GetKnots() const { return knots; }

  /// Newest first.
  const std::vector<Vec2>& points() const { return path; }
  /// Starts the path afresh from where it stands.
  void ResetPath() { path = {Position()}; }

 private:
  void OnStart() override { ResetPath(); }
  void OnLateUpdate() override;

  std::vector<Vec2> path;
  std::vector<Ref<Knot_Body>> knots;

  DESCRIBE(Knot_Head, Component)
};

/// A member of a chain, which keeps its distance behind the head along the head's path.
class Knot_Body : public Component {
 public:
  /// Its +y axis is turned along the path.
  Ref<SceneObject> body;
  /// The spacing of the chain.
  float size = 1;

  /// `index` is 1 for the first member.
  void SetTarget(Knot_Head& newHead, int index);
  void DisConnect() { head = nullptr; }

 private:
  void OnLateUpdate() override;

  Ref<Knot_Head> head;
  float distance = 0;

  DESCRIBE(Knot_Body, Component, body, size)
};

}  // namespace tf
