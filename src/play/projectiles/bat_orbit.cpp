/*
 * Eases an object after the hero, covering a share of the gap each frame: a fifth at 0.02 seconds.
 */
#include "play/projectiles/bat_orbit.h"

#include "engine/content/register.h"
#include "play/run/game_play_load_character.h"

namespace tf {
namespace {

constexpr float kFollowRate = 10;

}  // namespace

REGISTER(BatOrbit);

void BatOrbit::OnLateUpdate() {
  if (const SceneObject* hero = GamePlay_LoadCharacter::CurrentHero()) {
    Object().SetPosition(Lerp(Position(), hero->Position(), kFollowRate * Time::Delta()));
  }
}

}  // namespace tf
