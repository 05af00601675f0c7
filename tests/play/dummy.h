/*
 * Gives tests a target with a collider that damage and freezes can reach, and which only records
 * them for the test to read afterwards.
 */
#pragma once

#include <numeric>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "play/combat/combat_interfaces.h"

namespace tf {

/// A target that stands still, never dies and notes what is done to it.
class Dummy : public Component, public IDamageable, public IFreeze {
 public:
  static Dummy& At(Vec2 position, std::string_view layer = "Enemy", float radius = 0.3F) {
    SceneObject& object = World::Create("dummy");
    object.SetPosition(position);
    object.SetLayer(Layer::Named(layer));
    object.Add<CircleCollider>().SetRadius(radius);
    return object.Add<Dummy>();
  }

  void TakeDamage(Damager damager) override {
    hits.push_back(damager.damage);
    crits += damager.info == DamagerInfo::crit ? 1 : 0;
  }
  // Keeps the latest duration only: a second freeze overwrites the first, and nothing counts it
  // down.
  void Freeze(float time) override { frozenFor = time; }

  std::vector<float> hits;
  int crits = 0;
  float frozenFor = 0;
};

}  // namespace tf
