/*
 * Paces a boss's fight and scales the damage it takes. Each life starts one loop, which waits out
 * the entrance, then picks an action, starts it and sleeps for the seconds that it returns.
 */
#include "play/bosses/boss_controller.h"

#include "core/catalogue/general_upgrade_database.h"
#include "core/catalogue/growth.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "play/combat/character_pointer_movement.h"

namespace tf {

REGISTER(Boss_Controller, Boss_TakeDamage);

namespace {

constexpr float kRetrySeconds = 0.5F;

}  // namespace

void Boss_Controller::OnWake() {
  data = Get<Base_Data>();
  actions = Object().GetAll<IBossAction>();
}

void Boss_Controller::OnObjectInited() {
  StopRoutines();
  Run(IEAction());
}

void Boss_Controller::OnObjectDestroyed() {
  // A pooled boss must not carry the mark into its next life; the spawner sets it again if needed.
  isLast = false;
  if (auto* movement = Get<CharacterPointerMovement>()) movement->Stop();
}

Routine Boss_Controller::IEAction() {
  visible = false;
  co_await Seconds(timeDelay);
  visible = true;
  while (true) {
    co_await Until([this] { return data->isLife(); });
    IBossAction* action = Pick();
    // Kept when nothing can act, so that the rule against repeats still holds after a retry.
    if (action) actionCurrent = action;
    co_await Seconds(action ? action->Action() : kRetrySeconds);
  }
}

IBossAction* Boss_Controller::Pick() const {
  std::vector<IBossAction*> candidates = actions;
  std::erase_if(candidates, [](const IBossAction* action) { return !action->CanAction(); });
  // Runs after the CanAction filter, so a lone ready action may repeat. With two ready, the one
  // not used last is certain.
  if (candidates.size() > 1) std::erase(candidates, actionCurrent);
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

void Boss_TakeDamage::OnWake() {
  Base_TakeDamage::OnWake();
  percentageIncreaseDamage = GeneralUpgradeValue(GeneralUpgradeID::increaseDamageOnBoss);
}

void Boss_TakeDamage::TakeDamage(Damager damager) {
  Base_TakeDamage::TakeDamage(damager.Scaled(PercentMore(percentageIncreaseDamage)));
}

}  // namespace tf
