#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/dense_list.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace tf {

class RigidBody;

/// A figure that follows its object, scale included, on the object's layer. Queries find it while it is enabled.
/// A solid collider pushes other solids; it is pushed in turn only when it is the first solid collider on an object
/// with a RigidBody. A trigger pushes nothing and needs no body. Listeners on the same object hear its contacts.
class Collider : public Component {
 public:
  bool IsTrigger() const { return trigger; }
  Layer GetLayer() const { return Object().GetLayer(); }
  /// The body on its object or on the nearest ancestor that has one.
  RigidBody* AttachedBody() const;

  void SetOffset(Vec2 value);
  void SetTrigger(bool value);

  /// Where it is in the world now, enabled or not.
  Shape WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }

 protected:
  /// Writes the figure as `place` carries it from the collider's own plane.
  virtual void Trace(const Affine& place, Shape& shape) const = 0;
  /// To be called after the figure has changed.
  void Reshaped();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override { Reshaped(); }
  void OnMoved() override;

 private:
  friend class ColliderIndex;
  friend class ContactTracker;
  friend class Physics;
  friend class Simulation;
  friend class Solver;

  void TraceAt(Vec2 position, Shape& shape) const;
  /// Colliders of one object or of one body never touch each other.
  bool IsJoinedTo(const Collider& other) const;

  bool trigger = false;
  Vec2 offset;

  // Names one stretch of being enabled, so that a pooled object comes back as a stranger. 0 while disabled.
  uint64_t life = 0;
  Shape shape;
  Layer indexedLayer;
  bool reshaped = false;
  DenseSlot indexSlot;
  DenseSlot staleSlot;
  DenseSlot listenerSlot;
  DenseSlot solidSlot;

  DESCRIBE(Collider, Component, trigger, offset)
};

/// Under an uneven scale it stays a circle, and takes the larger factor.
class CircleCollider : public Collider {
 public:
  /// Before scaling.
  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  void Trace(const Affine& place, Shape& shape) const override;

  float radius = 0.5F;

  DESCRIBE(CircleCollider, Collider, radius)
};

class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value);

 private:
  void Trace(const Affine& place, Shape& shape) const override;

  Vec2 size{1, 1};

  DESCRIBE(BoxCollider, Collider, size)
};

/// An open chain of two-sided edges through its points.
class EdgeCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value);

 private:
  void Trace(const Affine& place, Shape& shape) const override;

  std::vector<Vec2> points;

  DESCRIBE(EdgeCollider, Collider, points)
};

/// A filled convex polygon of three to eight points.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value);
  std::string Validate() const override;

 private:
  void Trace(const Affine& place, Shape& shape) const override;

  std::vector<Vec2> points;

  DESCRIBE(PolygonCollider, Collider, points)
};

}  // namespace tf
