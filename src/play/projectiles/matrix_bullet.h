#pragma once

#include "play/projectiles/projectile.h"

namespace tf {

/// A field that grows and spins, hurting at every physics step. Once it is large it has its animator play "fade",
/// which must end it.
class MatrixBullet : public Projectile {
 public:
  /// Growth of its scale each second.
  float speed = 1;
  /// In tens of degrees a second.
  float speedRotate = 1;

  void Fire();
  void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

 private:
  void OnUpdate() override;

  float size = 0;
  float angle = 0;
  float dirRotate = 1;

  DESCRIBE(MatrixBullet, Projectile, speed, speedRotate)
};

}  // namespace tf
