#include "app/start_up.h"

#include "core/events/event_dispatcher.h"
#include "core/scenes/graphic_manager.h"
#include "core/scenes/start_scene.h"
#include "core/scenes/time_game.h"
#include "core/sound/audio_manager.h"

namespace tf {

void RunStartUpHooks() {
  EventDispatcher::Init();
  TimeGame::Init();
  StaticInitial::Init();
  GraphicManager::CreateInstance();
  AudioManager::CreateInstance();
}

}  // namespace tf
