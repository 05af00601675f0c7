#pragma once

namespace tf {

class Collider;

/// Hears what the colliders on its own object touch, after each physics step: enter on the first step of a contact,
/// stay on each later one, exit when it ends or the other collider is disabled. A contact is a trigger contact when
/// either collider is a trigger, and a collision when both are solid. A hook may do anything, deactivation included.
class IContactListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~IContactListener() = default;
};

}  // namespace tf
