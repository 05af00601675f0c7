#include "app/start_up.h"

#include "core/events/event_dispatcher.h"
#include "core/scenes/time_game.h"
#include "core/sound/audio_manager.h"
#include "platform/device.h"

namespace tf {

void RunStartUpHooks() {
  EventDispatcher::Init();
  TimeGame::Init();
  Device::RequestNotificationPermission();
  AudioManager::CreateInstance();
}

}  // namespace tf
