/*
 * Grows and turns a field from its own size and angle, which Fire resets and each update writes
 * back to the object. Fire must therefore run at the start of each life.
 */
#include "play/projectiles/matrix_bullet.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/math/random.h"

namespace tf {
namespace {

constexpr float kFirstSize = 0.2F;
constexpr float kFadeSize = 6;
constexpr float kSpinUnit = 10;

}  // namespace

REGISTER(MatrixBullet);

void MatrixBullet::Fire() {
  size = kFirstSize;
  angle = Object().Rotation();
  dirRotate = Random::Range(0, 2) == 0 ? 1 : -1;
  Object().SetLocalScale(size);
}

void MatrixBullet::OnUpdate() {
  size += speed * Time::Delta();
  angle += speedRotate * dirRotate * Time::Delta() * kSpinUnit;
  Object().SetLocalScale(size);
  Object().SetRotation(angle);
  // At a speed of 1 this is reached after 5.8 seconds, and it holds on every later update.
  if (auto* anim = Get<Animator>(); anim && size > kFadeSize) anim->Play("fade");
}

}  // namespace tf
