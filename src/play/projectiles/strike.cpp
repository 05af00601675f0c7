/*
 * Deals single blows to all targets in an area, either at once at a given point or after a short
 * delay.
 */
#include "play/projectiles/strike.h"

#include "core/sound/audio_manager.h"
#include "core/widgets/game_object_activate.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kDrawnRadius = 2;
constexpr float kShownSeconds = 2;
constexpr float kSpikeDelay = 0.2F;

}  // namespace

REGISTER(PointerFiden, PointerLightning, GroundSpikes);

void PointerStrike::Fire(Vec2 point) {
  // The drawing has radius 2, so a Range of 3 needs a scale of 1.5.
  Object().SetLocalScale(Range / kDrawnRadius);
  // The object must be moved before HitTargets, which searches around it.
  Object().SetPosition(point);
  HitTargets();
  GameExtension::SetOff(Object(), kShownSeconds);
}

void PointerLightning::Fire(Vec2 point) {
  PointerStrike::Fire(point);
  AudioManager::PlaySoundStatic("lightning_shoots");
}

void GroundSpikes::Fire() {
  // Until this is set, range() gives 0, so it has to come before the delayed hit. The default
  // Range of 1 reaches 2.
  cacheRange = 2 * Range;
  Run(IEAttack());
}

Routine GroundSpikes::IEAttack() {
  co_await Seconds(kSpikeDelay);
  HitTargets();
}

}  // namespace tf
