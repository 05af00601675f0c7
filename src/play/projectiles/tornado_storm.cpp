/*
 * Pushes each struck target along the storm's flight direction, after the inherited handling has
 * hurt it.
 */
#include "play/projectiles/tornado_storm.h"

#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kForce = 500;

}  // namespace

REGISTER(TornadoStorm);

void TornadoStorm::OnStruck(Collider& target) { PushAhead(target, kForce); }

}  // namespace tf
