/*
 * Readies a fight for a playtest by stopping the routines of the hero's weapons and the boss's
 * controller, leaving the scenario to drive the action.
 */
#include "playtest/sparring.h"

#include "play/bosses/boss_controller.h"
#include "play/run/boss_barrier.h"
#include "play/run/game_play_load_character.h"
#include "play/weapons/weapon_attack.h"
#include "playtest/quiet_field.h"

namespace tf {

Base_Data& MakeHeroASparringPartner(Driver& game) {
  constexpr float kHitPoints = 1e6F;
  // CurrentHero() is dereferenced unchecked below, so a hero must exist once these steps end.
  game.Step(2);
  const SceneObject& hero = *GamePlay_LoadCharacter::CurrentHero();
  for (Weapon_Attack* weapon : hero.GetAllInChildren<Weapon_Attack>()) weapon->StopRoutines();
  Base_Data& data = *hero.Get<Base_Data>();
  // The argument is evaluated first, so maxHp is already 1,000,000 when SetHpCurrent runs.
  data.SetHpCurrent(data.maxHp = kHitPoints);
  return data;
}

SceneObject& PlaceIdleBoss(Driver& game, std::string_view path, Vec2 position) {
  Vec2 centre(0, 0);
  BossBarrier::Instance->ActiveBarrier(true, centre);
  SceneObject& boss = PlaceOnField(path, position);
  Boss_Controller& controller = *boss.Get<Boss_Controller>();
  // Stopped before time advances, so these routines don't run during the timeDelay wait.
  controller.StopRoutines();
  game.StepSeconds(controller.timeDelay);
  return boss;
}

}  // namespace tf
