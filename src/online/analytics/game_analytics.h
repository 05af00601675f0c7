#pragma once

#include <string>

namespace tf {

/// What a run and the menu report. Without an AnalyticsService nothing is.
class GameAnalytics {
 public:
  static void LogEventPlayGame(int stage);
  static void LogEventPlayGameWithMinute(int stage, int minute);
  static void LogEventWinGame(int stage);
  static void LogEventDefeatGame(int stage, int minute);
  static void LogEventClickButton(const std::string& buttonName);
  /// Reports nothing: the advert's own events already tell of it.
  static void LogEventWatchVideo(const std::string& /*videoID*/) {}
};

}  // namespace tf
