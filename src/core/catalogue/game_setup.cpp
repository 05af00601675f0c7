/*
 * Picks the hero and drone for a run; a trial replaces only the hero.
 */
#include "core/catalogue/game_setup.h"

#include "core/save/game_datas.h"

namespace tf {

HeroID GameSetup::heroSelected() const { return gameMode == GameMode::tryHero ? heroTry : GameDatas::heroSelected(); }

DroneID GameSetup::droneSelected() const { return GameDatas::droneSelected(); }

}  // namespace tf
