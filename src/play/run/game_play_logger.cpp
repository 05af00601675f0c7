/*
 * Runs one endless routine that adds up frame times and reports the number of each minute as it
 * starts.
 */
#include "play/run/game_play_logger.h"

#include "core/catalogue/game_setup.h"
#include "engine/content/register.h"
#include "online/analytics/game_analytics.h"

namespace tf {
namespace {

constexpr float kSecondsPerMinute = 60;

}  // namespace

REGISTER(GamePlayLogger);

void GamePlayLogger::OnStart() {
  const GameSetup& setup = GameSetup::Current();
  if (setup.gameMode == GameMode::normal && setup.gameLevel == GameLevel::normal)
    Run(IELogMinutes(setup.stageSelected));
}

Routine GamePlayLogger::IELogMinutes(int stage) {
  float seconds = 0;
  int minutes = 0;
  while (true) {
    seconds += Time::Delta();
    // Minute 1 is reported as soon as any time has passed, minute 2 once the sum exceeds 60
    // seconds, and so on.
    if (seconds > kSecondsPerMinute * static_cast<float>(minutes))
      GameAnalytics::LogEventPlayGameWithMinute(stage, ++minutes);
    co_await NextFrame();
  }
}

}  // namespace tf
