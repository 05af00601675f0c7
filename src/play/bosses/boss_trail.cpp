/*
 * Compares the boss's place and the last patch's age with fixed limits in each update, and lays
 * poison when either is passed.
 */
#include "play/bosses/boss_trail.h"

#include "play/enemies/spawning.h"

namespace tf {
namespace {

constexpr float kSpacing = 1;
constexpr float kPatchRadius = 1;
constexpr float kPatchSeconds = 15;

}  // namespace

void BossTrail::OnUpdate() {
  // The age limit is also the patch's duration, so a boss that stands still gets a new one as the
  // old runs out.
  if (Distance(Position(), pointCurrent) > kSpacing || t > kPatchSeconds) {
    t = 0;
    pointCurrent = Position();
    SpawnPoison(patchSource(), pointCurrent, damager(), kPatchRadius, kPatchSeconds, layerTarget);
  }
  t += Time::Delta();
}

}  // namespace tf
