/*
 * Shows a warning at the boss's position, swaps it for a pooled ring at the animation's event, and
 * lets that ring hit as it grows.
 */
#include "play/bosses/boss8_ice_spike.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kStartRadius = 2;
constexpr float kPulseGrowth = 0.8F;
constexpr int kPulses = 5;
constexpr float kPulseSeconds = 0.1F;

}  // namespace

REGISTER(Boss8_IceSpike, IceSpike_Boss8);

float Boss8_IceSpike::Action() {
  warning.Show(warningObj, Position());
  return StrikeAttack::Action();
}

void Boss8_IceSpike::OnAttack() {
  AudioManager::PlaySoundStatic("boss8_attack3");
  warning.Hide();
  if (auto* ring = Arm<IceSpike_Boss8>(bulletSource, Position(), damager(), layerTarget)) ring->Fire();
}

Routine IceSpike_Boss8::IEAction() {
  Range = kStartRadius;
  for (int i = 0; i < kPulses; ++i) {
    // Grows before it hits, so the five pulses use ranges of 2.8, 3.6, 4.4, 5.2 and 6.
    Range += kPulseGrowth;
    HitTargets();
    co_await Seconds(kPulseSeconds);
  }
}

}  // namespace tf
