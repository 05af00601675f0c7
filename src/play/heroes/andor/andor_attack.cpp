/*
 * Fights with a sword sweep and with flying slashes. The attack swings two skeletons, and the
 * strike event of the body's one leads to Fire, which throws the fan and then hits the sword's own
 * area. The talent weapon runs a timed series instead, turning its heading between throws. Both
 * throw through ThrowSlash, which sets range and size before the slash flies.
 */
#include "play/heroes/andor/andor_attack.h"

#include "core/sound/audio_manager.h"
#include "engine/content/register.h"
#include "play/combat/hit.h"
#include "play/projectiles/arming.h"
#include "play/projectiles/growing_shot.h"

namespace tf {
namespace {

// A slash flies this many times its range.
constexpr float kSlashFlight = 5;
constexpr float kSeriesRest = 5;
constexpr float kSeriesTurnDegrees = 100;

struct SlashOrder {
  Damager damager;
  LayerMask layerTarget;
  float range;
  float size;
};

void ThrowSlash(const Template& source, Vec2 from, Vec2 direction, const SlashOrder& order) {
  auto* slash = Arm<Slash>(source, from, order.damager, order.layerTarget);
  if (!slash) return;
  slash->Range = order.range;
  slash->size = order.size;
  slash->Fire(direction * kSlashFlight);
}

}  // namespace

void Andor_Attack::OnWake() {
  AimedAttack::OnWake();
  // The area search has a mask of its own, so it takes this one and the sweep hits the same layers
  // as the slashes.
  findTargets->layerTarget = layerTarget;
}

void Andor_Attack::Attack() {
  if (!CanAttack()) return;
  Swing(*BodyskeletonAnimation);
  Swing(*GunSkeletonAnimation);
}

void Andor_Attack::Fire(SceneObject& victim) {
  AudioManager::PlaySoundStatic("Sword Woosh 2");
  Damager hit = damager().Scaled(level() > 0 ? database->ratioDamage : 1);
  hit.effect = effectHit;

  const Vec2 ahead = Normalized(victim.Position() - Position());
  const auto fan = static_cast<float>(Current(database->degreeChainSaw));
  const SlashOrder order{hit, layerTarget, Current(database->ranges), Current(database->sizes)};
  for (int i = 0; i < Current(database->countSlashs); ++i) {
    // The first slash flies at the victim and the second turns by the fan's angle. A later one
    // turns the other way, so with a fan of 30 the third goes to -30 and a fourth would follow it.
    const float turn = i == 0 ? 0 : i == 1 ? fan : -fan;
    ThrowSlash(slashSource, Position(), Rotated(ahead, turn), order);
  }
  HitAll(findTargets->FindTargets(), hit);
}

float BladeUltimate_Attack::timeAttack() const {
  // The rest is added to the series, so a series of 3 seconds gives 8 before the multiplier.
  return timeAttackMultiply * (Current(database->durations) + kSeriesRest);
}

Routine BladeUltimate_Attack::IEFire() {
  float heading = 0;
  // Needs a gap above zero, or elapsed would not grow. A duration of 1 with a gap of 0.5 throws
  // two slashes, at 0 and 100 degrees.
  for (float elapsed = 0; elapsed < Current(database->durations); elapsed += Current(database->timeSpawns)) {
    co_await Seconds(Current(database->timeSpawns));
    ThrowSlash(bladeUltimateSource, Position(), Rotated(kUp, heading),
               {damager(), layerTarget, Current(database->ranges), Current(database->sizes)});
    heading += kSeriesTurnDegrees;
  }
}

REGISTER(Andor_FindTarget, Andor_Attack, BladeUltimate_Attack);

}  // namespace tf
