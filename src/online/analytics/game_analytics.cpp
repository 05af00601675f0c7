/*
 * Passes gameplay reports straight on to AnalyticsService, adding no check or state of its own.
 */
#include "online/analytics/game_analytics.h"

#include "online/analytics/analytics_service.h"

namespace tf {

// Sends level_Play_Choose, while the variant with a minute sends the event named after the stage.
void GameAnalytics::LogEventPlayGame(int stage) { AnalyticsService::LevelPlayChoose(stage); }

void GameAnalytics::LogEventPlayGameWithMinute(int stage, int minute) {
  AnalyticsService::LevelPlayGame(stage, minute);
}

void GameAnalytics::LogEventWinGame(int stage) { AnalyticsService::LevelPassed(stage); }

void GameAnalytics::LogEventDefeatGame(int stage, int minute) { AnalyticsService::LevelFailed(stage, minute); }

// Goes to ButtonClicked, so the event is buttonClicked and not button_click.
void GameAnalytics::LogEventClickButton(const std::string& buttonName) { AnalyticsService::ButtonClicked(buttonName); }

}  // namespace tf
