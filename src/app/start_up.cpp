/*
 * Runs the set-up calls in a fixed order, three Init calls before four CreateInstance calls;
 * Game::Start passes it to Scenes::Open along with the start scene.
 */
#include "app/start_up.h"

#include "core/events/event_dispatcher.h"
#include "core/scenes/graphic_manager.h"
#include "core/scenes/start_scene.h"
#include "core/scenes/time_game.h"
#include "core/sound/audio_manager.h"
#include "online/net/downloader.h"
#include "online/sign_in/service_manager.h"

namespace tf {

void RunStartUpHooks() {
  EventDispatcher::Init();
  TimeGame::Init();
  StaticInitial::Init();
  GraphicManager::CreateInstance();
  AudioManager::CreateInstance();
  ServiceManager::CreateInstance();
  Downloader::CreateInstance();
}

}  // namespace tf
