/*
 * Stretches a bolt between a fixed start and a target, placing it again at each update as the
 * target moves. TakeDamage hits the current target first, then spends a jump on the next one or
 * turns the object off.
 */
#include "play/projectiles/lightning_strike.h"

#include "core/util/geometry.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kDrawnLength = 2.56F;
constexpr float kJumpRange = 4;
constexpr int kDroneJumps = 3;

}  // namespace

REGISTER(LightningStrike, LightningStrike_Hadad, LightningStrikeClound_Hadad);

float LightningBolt::range() const { return kJumpRange; }

void LightningBolt::Attack(Vec2 from, SceneObject* to) {
  root = from;
  target = to;
  FollowTarget();
}

void LightningBolt::FollowTarget() {
  if (!target) return;
  Object().SetPosition((root + target->Position()) / 2.0F);
  GameExtension::LookAt(Object(), kRight, target->Position());
  // A distance of 5.12 gives an x scale of 2.
  Object().SetLocalScale({Distance(root, target->Position()) / kDrawnLength, height()});
}

void LightningBolt::TakeDamage() {
  if (target) Hit(*target, damager);
  SceneObject* next = spread > 0 ? FindTarget() : nullptr;
  if (!next) return Object().SetActive(false);
  --spread;
  // The next bolt starts where the struck target stands, or at the old start if that target is
  // gone.
  Attack(target ? target->Position() : root, next);
}

void LightningStrike::Fire(const SceneObject& from, SceneObject* to) {
  LightningBolt::Fire(from, to);
  // Jumps are counted down as they are made, so each firing refills them; three jumps allow four
  // strikes.
  spread = kDroneJumps;
}

}  // namespace tf
