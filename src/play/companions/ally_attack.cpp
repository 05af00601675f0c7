/*
 * Keeps looking for a target, attacks it through the subclass's Attack and turns the head to it in
 * each late update.
 */
#include "play/companions/ally_attack.h"

#include "play/heroes/aim.h"

namespace tf {
namespace {

constexpr float kTurnRate = 10;
constexpr float kSearchGap = 0.1F;

}  // namespace

void Ally_Attack::OnWake() {
  findTarget = Get<Ally_FindTarget>();
  findTarget->Range = range();
}

void Ally_Attack::OnLateUpdate() {
  if (target) TurnUpTowards(*body, target->Position() - Position(), kTurnRate);
}

Routine Ally_Attack::IEAttack() {
  while (true) {
    target = findTarget->FindTarget();
    if (target) Attack(*target);
    // With nothing in range it looks again after 0.1 seconds instead of waiting out a whole attack
    // pause.
    co_await Seconds(target ? timeAttack() : kSearchGap);
  }
}

}  // namespace tf
