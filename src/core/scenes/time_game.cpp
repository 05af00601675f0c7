/*
 * Holds four factors in one global object and sets the engine's scale to their product after each
 * change. With pause at 0 and speed at 2 the scale is 0, and setting pause back to 1 brings back 2
 * without anyone having to remember it.
 */
#include "core/scenes/time_game.h"

#include "core/events/event_dispatcher.h"
#include "engine/scene/time.h"
#include "engine/scenes.h"

namespace tf {

void TimeGame::Init() {
  Scenes::OnUnloaded().Add(kNoOwner, [] {
    SetTimeScalePauseGame(1);
    SetTimeScaleAds(1);
    SetTimeSpeedGame(1);
    SetTimeTutorial(1);
  });
}

float TimeGame::TimeScalePauseGame() { return Global<TimeGame>().timeScalePauseGame; }
float TimeGame::TimeScaleAds() { return Global<TimeGame>().timeScaleAds; }
float TimeGame::TimeSpeedGame() { return Global<TimeGame>().timeSpeedGame; }
float TimeGame::TimeTutorial() { return Global<TimeGame>().timeTutorial; }

void TimeGame::SetTimeScalePauseGame(float value) {
  Global<TimeGame>().timeScalePauseGame = value;
  Reload();
}

void TimeGame::SetTimeScaleAds(float value) {
  Global<TimeGame>().timeScaleAds = value;
  Reload();
}

void TimeGame::SetTimeSpeedGame(float value) {
  Global<TimeGame>().timeSpeedGame = value;
  // The factor is stored before the event is posted, so a listener that asks TimeSpeedGame gets
  // the new value.
  EventDispatcher::PostEvent(EventID::SpeedGameChanged);
  Reload();
}

void TimeGame::SetTimeTutorial(float value) {
  Global<TimeGame>().timeTutorial = value;
  Reload();
}

void TimeGame::Reload() { Time::SetScale(TimeScalePauseGame() * TimeScaleAds() * TimeSpeedGame() * TimeTutorial()); }

}  // namespace tf
