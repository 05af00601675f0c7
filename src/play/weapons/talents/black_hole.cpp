/*
 * Runs two routines over one shared list: IEPulse damages what the search finds and adds it to
 * caught, and IEPull drags everything in caught towards the centre each frame. Action places and
 * scales the hole, then starts both through Absorb. Range and timeLife must be set before Action,
 * which reads them.
 */
#include "play/weapons/talents/black_hole.h"

#include "engine/content/register.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "play/enemies/enemy_data.h"

namespace tf {
namespace {

constexpr float kPullSpeed = 2;

bool CanBePulled(const SceneObject* target) {
  if (!target || !target->IsActive() || !target->Get<RigidBody>() || target->Get<Boss_Data>()) return false;
  const auto* data = target->Get<Base_Data>();
  return !data || data->isLife();
}

}  // namespace

REGISTER(BlackHole);

void BlackHole::Action(Vec2 point) {
  Object().SetPosition(point);
  Object().SetLocalScale(Range);
  SetDuration(timeLife);
  Absorb();
}

void BlackHole::SetDuration(float time) const {
  for (ParticleSystem* particles : Object().GetAllInChildren<ParticleSystem>()) {
    particles->duration = time;
    particles->Play();
  }
}

void BlackHole::Absorb() {
  // Without this a second call would leave two pulse loops running side by side.
  StopRoutines();
  caught.clear();
  Run(IEPulse());
  Run(IEPull());
}

Routine BlackHole::IEPulse() {
  // With timeLife 3 and timeImpact 1 it pulses at 0, 1 and 2 seconds, not at 3.
  for (float t = 0; t < timeLife; t += timeImpact) {
    for (SceneObject* target : FindTargets()) {
      Hit(*target, damager);
      if (std::ranges::find(caught, target, &Ref<SceneObject>::Get) == caught.end()) caught.emplace_back(target);
    }
    co_await Seconds(timeImpact);
  }
}

// A routine runs after the frame's updates, so the pull overrules the step that the victim asked for.
Routine BlackHole::IEPull() {
  while (true) {
    // A dropped victim comes back only if a later pulse finds it; one that merely leaves the range
    // stays caught.
    std::erase_if(caught, std::not_fn(CanBePulled));
    for (SceneObject* target : caught) {
      target->Get<RigidBody>()->MovePosition(MoveTowards(target->Position(), Position(), kPullSpeed * Time::Delta()));
    }
    co_await NextFrame();
  }
}

}  // namespace tf
