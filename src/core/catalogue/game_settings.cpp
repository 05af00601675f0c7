#include "core/catalogue/game_settings.h"

#include "core/catalogue/loaded_copy.h"
#include "engine/content/register.h"

namespace tf {

GameSettings& GameSettings::Instance() { return LoadedCopy<GameSettings>("catalogue/GameSettings"); }

void GameSettings::SetValue(bool openMap, bool testService, bool testButton) {
  Instance().openMap = openMap;
  Instance().testService = testService;
  Instance().testButton = testButton;
}

REGISTER(GameSettings);

}  // namespace tf
