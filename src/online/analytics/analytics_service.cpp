/*
 * Turns game happenings into named events whose parameters are all sent as text from here. Each
 * level and item operation builds its list and hands it to Report, the single way to the kit for
 * events. SetUserProperty is the matching way for properties and makes the same test of Instance.
 */
#include "online/analytics/analytics_service.h"

#include "core/save/game_datas.h"
#include "core/scenes/persistent_service.h"
#include "engine/content/register.h"
#include "online/kits/service_kits.h"
#include "platform/log.h"

namespace tf {

using std::to_string;

REGISTER(AnalyticsService);

void AnalyticsService::OnWake() { KeepFirstCopy(*this); }

void AnalyticsService::LevelPlayChoose(int stage) { Report("level_Play_Choose", {{"level_Choose", to_string(stage)}}); }

void AnalyticsService::LevelPlayGame(int stage, int minute) {
  // The stage is part of the event name as well as a parameter: stage 3 at minute 2 sends
  // play_game_stage_3 with stage "3" and minute "2". Each stage therefore counts as an event of
  // its own.
  Report(fmt::format("play_game_stage_{}", stage), {{"stage", to_string(stage)}, {"minute", to_string(minute)}});
}

void AnalyticsService::LevelPassed(int stage) { Report("level_passed", {{"win_game", to_string(stage)}}); }

void AnalyticsService::LevelFailed(int stage, int minute) {
  // Here the stage is only a value: stage 3 sends lose_game_stage_ with "3", under one event name
  // for all stages.
  Report("level_failed", {{"lose_game_stage_", to_string(stage)}, {"minute", to_string(minute)}});
}

void AnalyticsService::LevelRestart(int level, int timeSpent, int star) {
  Report("level_restart", {{"level_restart", to_string(level)},
                           {"time_spent_restart", to_string(timeSpent)},
                           {"star_restart", to_string(star)}});
}

void AnalyticsService::LevelQuit(int level, int phase) {
  Report("level_quit", {{"level_quit", to_string(level)}, {"Phase_quit", to_string(phase)}});
}

void AnalyticsService::UnlockDoor(int doorID, int level, int star) {
  Report("UnlockDoor",
         {{"level_Unlock", to_string(level)}, {"doorID", to_string(doorID)}, {"star_Unlock", to_string(star)}});
}

void AnalyticsService::ItemUnlocked(Name itemName, int itemLevel, Name itemLevelName) {
  Report("ItemUnlocked",
         {{"itemName", itemName}, {"itemlevel", to_string(itemLevel)}, {"itemLevelName", itemLevelName}});
}

void AnalyticsService::UesBoosterType(Name name, int level) {
  Report("UesBooster", {{"BoosterName", name}, {"level_use", to_string(level)}});
}

void AnalyticsService::SetUserProperty(Name propertyName, Name propertyValue) {
  // Returns before the log line too, so the log lists only properties that were handed to the kit.
  if (!Instance) return;
  ServiceKits::Current().analytics->SetUserProperty(propertyName, propertyValue);
  Log::Info("User property '{}' set to '{}'.", propertyName, propertyValue);
}

void AnalyticsService::Report(Name event, const AnalyticsKit::Parameters& parameters) {
  // The kits are looked up only when there is an Instance, so an early report does not touch them.
  if (Instance) ServiceKits::Current().analytics->LogEvent(event, parameters);
}

// Joins the placement and the stage current at the time of the report: "chest_shop" during stage 7
// gives "chest_shop_7". A report sent after a stage change carries the new stage.
std::string AnalyticsService::AdvertValue(Name place) { return fmt::format("{}_{}", place, GameDatas::StageCurrent()); }

}  // namespace tf
