/*
 * Gives boss actions their damage scaling, a walk that stops short of the hero, and a warning mark
 * with at most one live copy.
 */
#include "play/bosses/boss_action.h"

#include "core/catalogue/game_setup.h"
#include "core/catalogue/growth.h"
#include "play/combat/character_pointer_movement.h"
#include "play/enemies/aiming.h"
#include "play/enemies/enemy_scaling.h"
#include "play/projectiles/projectile.h"

namespace tf {

namespace {

constexpr float kFightGrowth = 0.2F;

}  // namespace

float BossDamagerCaculate::GetValue(float damage) {
  const GameSetup& setup = GameSetup::Current();
  damage *= ShareLeftBy(GeneralUpgradeID::decreaseDamageBoss);
  if (setup.gameMode != GameMode::fightboss) return damage;
  return damage * Growth(kFightGrowth, setup.stageSelected) * Growth(kFightGrowth, setup.levelBossFightboss);
}

// Steps back from `to` without passing `from`: between 0 and 10 a gap of 3 gives 7, and between 8
// and 10 it gives 8.
Vec2 PointShortOf(Vec2 from, Vec2 to, float gap) { return MoveTowards(to, from, gap); }

// The walk runs on `action` itself, so the reference outlives the routine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Routine WalkUpToHero(Component& action, float gap) {
  auto* movement = action.Get<CharacterPointerMovement>();
  movement->SetDestination(PointShortOf(action.Position(), HeroPosition(), gap));
  co_await Until([movement] { return !movement->action(); });
}

void Warning::Show(const Template& source, Vec2 position, float scale) {
  Hide();
  shown = ShowEffect(source, position, scale);
}

void Warning::Hide() {
  // Empties the handle first, so a second Hide does nothing and cannot turn off a copy that the
  // pool has since lent elsewhere.
  if (SceneObject* mark = std::exchange(shown, nullptr)) mark->SetActive(false);
}

}  // namespace tf
