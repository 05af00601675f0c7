#pragma once

#include "core/save/ids.h"
#include "engine/scene/global.h"

namespace tf {

/// What the next run is. It outlives scenes and is never saved: `GameSetup::Current().gameMode = GameMode::endless`.
struct GameSetup {
  /// The stage, or the boss-fight level in that mode.
  int stageSelected = 1;
  GameLevel gameLevel = GameLevel::normal;
  GameMode gameMode = GameMode::normal;
  int levelBossFightboss = 1;
  HeroID heroTry = HeroID::none;

  static GameSetup& Current() { return Global<GameSetup>(); }

  /// The hero on trial in that mode, otherwise the player's.
  HeroID heroSelected() const;
  DroneID droneSelected() const;
  /// The first stage of the campaign, at any difficulty.
  bool isFirstStage() const { return gameMode == GameMode::normal && stageSelected == 1; }
};

}  // namespace tf
