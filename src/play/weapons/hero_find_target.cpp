/*
 * Asks for the current hero at every call and keeps no pointer between calls.
 */
#include "play/weapons/hero_find_target.h"

#include "play/run/game_play_load_character.h"

namespace tf {

Vec2 HeroPosition(Vec2 otherwise) {
  const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero();
  return hero ? hero->Position() : otherwise;
}

}  // namespace tf
