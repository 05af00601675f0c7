#pragma once

#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"
#include "playtest/quiet_field.h"
#include "support/game_test.h"

namespace tf {

/// A test in the real play scene with the waves and the first stage's lessons held off: prepare the save, then call
/// StartRun.
class PlayTest : public GameTest {
 protected:
  void StartRun(const GameSetup& setup = {.stageSelected = 2}, Lessons lessons = Lessons::held) {
    StartQuietField(*this, setup, lessons);
  }

  static SceneObject& Hero() { return *GamePlay_LoadCharacter::CurrentHero(); }
  static SceneObject& Place(std::string_view path, Vec2 position) { return PlaceOnField(path, position); }
};

}  // namespace tf
