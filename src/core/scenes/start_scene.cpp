/*
 * Prepares the title screen, sends the player on from it, and loads the game's basic records at
 * launch.
 */
#include "core/scenes/start_scene.h"

#include "core/catalogue/game_settings.h"
#include "core/catalogue/game_setup.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/sprite_library_asset.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "engine/content/register.h"
#include "engine/scenes.h"
#include "platform/device.h"

namespace tf {

REGISTER(AppOpenManager, GameStart_Controller);

void AppOpenManager::OnStart() {
  button->SetActive(true);
  body->SetActive(false);
}

void GameStart_Controller::Continue() {
  // A current stage of 2 or more goes to the menu, directly and without the curtain; 1 or less
  // starts stage 1.
  if (GameDatas::StageCurrent() > 1) return Scenes::Load(std::string(kMenuScene));
  GameSetup& setup = GameSetup::Current();
  setup.stageSelected = 1;
  setup.gameLevel = GameLevel::normal;
  setup.gameMode = GameMode::normal;
  LoadingManager::LoadScene(kPlayScene);
}

void StaticInitial::Init() {
  // These calls are made for the loading alone, so their results are dropped.
  GameSettings::Instance();
  ResourcesData::Instance();
  SpriteLibraryAsset::Instance();
  Device::RequestNotificationPermission();
}

}  // namespace tf
