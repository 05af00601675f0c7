#pragma once

#include <memory>

#include "engine/physics/collider.h"

class b2Body;
class b2World;

namespace tf {

/// Moves the rigid bodies and keeps solid colliders apart. Each solid collider has a Box2D body of its own; triggers
/// never reach Box2D's world.
class Solver {
 public:
  Solver();
  ~Solver();

  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& solid);
  void Remove(Collider& solid);

  void Step();

 private:
  class Filter;

  struct Mover {
    RigidBody* body;
    Vec2 goal;
    /// The solid that carries it through this step, if it has one.
    const b2Body* carrier = nullptr;
  };
  struct Solid {
    Collider* collider;
    Ref<RigidBody> owner;
    b2Body* body = nullptr;
    /// What `body` was built from, round the object's position.
    Shape outline;
  };

  void Prepare(Solid& solid);
  void Build(Solid& solid, const RigidBody* driver);

  std::unique_ptr<Filter> filter;
  std::unique_ptr<b2World> world;
  DenseList<Mover> movers;
  DenseList<Solid> solids;
};

}  // namespace tf
