/*
 * Strikes everyone in range at a steady beat until the object is switched off.
 */
#include "play/projectiles/burn.h"

#include "core/widgets/game_object_activate.h"
#include "engine/content/register.h"
#include "engine/render/particle_system.h"

namespace tf {
namespace {

constexpr float kTickSeconds = 0.1F;
constexpr float kAfterglowSeconds = 0.5F;

}  // namespace

REGISTER(Burn);

void Burn::Action() {
  // `Range` is a radius and the picture is one unit across, so a range of 3 needs a scale of 6.
  Object().SetLocalScale(2 * Range);
  if (auto* particle = Get<ParticleSystem>()) {
    particle->duration = timeLife;
    particle->Play();
  }
  Run(IEAttack());
  GameExtension::SetOff(Object(), timeLife + kAfterglowSeconds);
}

Routine Burn::IEAttack() {
  // The loop has no end of its own and relies on `SetOff`.
  while (true) {
    Attack();
    co_await Seconds(kTickSeconds);
  }
}

}  // namespace tf
