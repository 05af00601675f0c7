#pragma once

#include <optional>

#include "engine/physics/dense_list.h"
#include "engine/scene/component.h"

namespace tf {

/// Lets physics move its object: by requests, by forces, and out of the way of solid colliders. It never turns it.
/// Only forces leave a velocity behind; a body that was shoved by another does not coast.
class RigidBody : public Component {
 public:
  /// Heads there during the next step, stopped by whatever solid is in the way and shifted by its velocity.
  /// The last request before the step wins, and writing the object's position withdraws it.
  void MovePosition(Vec2 target);
  /// Acts for the next step alone.
  void AddForce(Vec2 force);

  /// A kinematic body pushes, but neither pushes nor forces move it.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);

  float Mass() const { return mass; }
  std::string Validate() const override;

 private:
  friend class Solver;

  struct Request {
    Vec2 from;
    Vec2 to;
  };

  void OnEnable() override;
  void OnDisable() override;

  /// Spends the request, and gives where the step would end with nothing in the way.
  Vec2 PlanStep();

  float mass = 1;
  /// How fast a knock-back dies away, per second.
  float drag = 8;
  bool kinematic = false;

  Vec2 velocity;
  std::optional<Request> request;
  DenseSlot slot;

  DESCRIBE(RigidBody, Component, mass, drag, kinematic)
};

}  // namespace tf
