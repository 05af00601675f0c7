/*
 * Compares the player's current stage with a required one; reaching exactly that stage is enough
 * for the button.
 */
#include "menu/shell/ui_activate.h"

#include "core/save/game_datas.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(ButtonArena, ButtonGameMode);

bool ButtonArena::activate() const { return GameDatas::StageCurrent() >= GameDatas::stageActivateArena; }

bool ButtonGameMode::activate() const { return GameDatas::StageCurrent() >= stageRequire; }

}  // namespace tf
