/*
 * Closes a play-scene board by its object's name, and tells which hero is on the field, or
 * HeroID::none when there is none.
 */
#include "play/boards/run_board.h"

#include "core/catalogue/hero_database.h"
#include "play/heroes/hero_data.h"
#include "play/run/game_play_controller.h"
#include "play/run/game_play_load_character.h"

namespace tf {

void RunBoard::Dismiss() { GamePlay_Controller::Instance->CloseBoard(Object().name); }

HeroID PlayedHero() {
  const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero();
  return hero ? hero->Get<Hero_Data>()->database->heroID : HeroID::none;
}

}  // namespace tf
