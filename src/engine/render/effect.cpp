/*
 * Gathers the non-looping particle systems once at wake, inactive ones included, and checks them
 * after every frame's time has been added.
 */
#include "engine/render/effect.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(Effect);

void Effect::OnWake() {
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>(Inactive::include)) {
    if (!system->loop) systems.emplace_back(system);
  }
}

void Effect::OnLateUpdate() {
  age += realTime ? Time::kRealDelta : Time::Delta();
  // A null reference counts as finished.
  const auto isShowing = [](ParticleSystem* system) { return system && system->IsAlive(); };
  if (age >= after && std::ranges::none_of(systems, isShowing)) Object().SetActive(false);
}

}  // namespace tf
