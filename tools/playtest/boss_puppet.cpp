#include "playtest/boss_puppet.h"

#include "play/bosses/boss_controller.h"
#include "playtest/quiet_field.h"

namespace tf {

SceneObject& PlacePuppetBoss(Driver& game, std::string_view path, Vec2 position) {
  SceneObject& boss = PlaceOnField(path, position);
  auto& controller = *boss.Get<Boss_Controller>();
  controller.StopRoutines();
  game.StepSeconds(controller.timeDelay);
  boss.SetPosition(position);
  return boss;
}

}  // namespace tf
