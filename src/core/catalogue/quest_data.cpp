/*
 * Keeps a quest's claim marks and its reset time in the save, under keys made from the quest
 * itself. The record holds none of this state, which is why the setters are const. CheckQuest ties
 * them together by clearing a daily quest once its time is past.
 */
#include "core/catalogue/quest_data.h"

#include "core/events/event_dispatcher.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "core/util/enum_names.h"

namespace tf {

// The cast avoids whole-number division: 3 of 4 gives 0.75, and 6 of 4 is clamped to 1.
float QuestData::progress() const { return Clamp01(static_cast<float>(current()) / static_cast<float>(max)); }

bool QuestData::claimed() const { return SavePrefs::GetFlag(Key("ClaimedQuest")); }

void QuestData::SetClaimed(bool value) const {
  // Clearing the mark adds nothing, so a reset doesn't count as a claim. The old mark isn't looked
  // at, so pass true once per claim.
  if (value && questType == QuestType::daily)
    QuestValue::SetCountCompleteAll(SaturatedSum(QuestValue::countCompleteAll(), 1));
  SavePrefs::SetFlag(Key("ClaimedQuest"), value);
}

bool QuestData::claimedByAds() const { return SavePrefs::GetFlag(Key("ClaimedByAdsQuest")); }

void QuestData::SetClaimedByAds(bool value) const { SavePrefs::SetFlag(Key("ClaimedByAdsQuest"), value); }

DateTime QuestData::dateTimeTarget() const {
  const std::string key = Key("DateTimeTarget");
  if (SavePrefs::GetString(key).empty()) SetDateTimeTarget(Clock::NextMidnight());
  return GameDatas::GetTimeTarget(key, Clock::NextMidnight());
}

void QuestData::SetDateTimeTarget(DateTime value) const { GameDatas::SetTimeSave(Key("DateTimeTarget"), value); }

void QuestData::CheckQuest() const {
  // The type is tested first, since reading the target can write it to the save. A quest seen for
  // the first time gets the coming midnight and so isn't reset.
  if (questType != QuestType::daily || dateTimeTarget() >= Clock::Now()) return;
  SetDateTimeTarget(Clock::NextMidnight());
  SetClaimed(false);
  SetClaimedByAds(false);
  OnResetQuest();
  // The badges and rows already on screen read the old marks; nothing else tells them the day has turned.
  EventDispatcher::PostEvent(EventID::QuestItemChanged);
}

// Progress divides by max, and a target of 0 could be claimed at once.
std::string QuestData::Validate() const { return max < 1 ? "max must be at least 1" : ""; }

std::string QuestData::Key(std::string_view word) const { return std::string(word) + EnumName(questType) + name; }

}  // namespace tf
