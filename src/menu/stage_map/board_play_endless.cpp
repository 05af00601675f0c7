#include "menu/stage_map/board_play_endless.h"

#include "core/catalogue/game_setup.h"
#include "core/save/ids.h"
#include "core/scenes/loading_manager.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(BoardPlayEndless);

void BoardPlayEndless::Play() {
  GameSetup::Current().gameMode = GameMode::endless;
  GameSetup::Current().stageSelected = 1;
  LoadingManager::LoadScene(kPlayScene);
}

}  // namespace tf
