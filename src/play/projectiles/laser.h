#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A beam that hits a target each time it enters. Its user points it, shows it and hides it.
class Laser : public Projectile {
 public:
  Optional<Template> explosiveSource;

 private:
  void OnStruck(Collider& target) override;

  DESCRIBE(Laser, Projectile, explosiveSource)
};

}  // namespace tf
