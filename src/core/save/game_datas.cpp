/*
 * Keeps the player's progress, options and dates as separate SavePrefs entries, each under a fixed
 * name or one that SaveKey builds from an id. The saved values have no copy here: a getter reads
 * the entry on every call and supplies the default where one is needed. Setters write a value
 * before they post its event, so a listener that reads it back gets the new one. Lists and dates
 * are stored as text through JsonParse, and target dates also pass through GetTimeTarget, which
 * can rewrite them. Renaming an entry cuts off what players have already saved under it.
 */
#include "core/save/game_datas.h"

#include "core/catalogue/game_settings.h"
#include "core/catalogue/resources_data.h"
#include "core/events/event_dispatcher.h"
#include "core/language/language_manager.h"
#include "core/save/json_parse.h"
#include "core/save/quest_value.h"
#include "core/save/save_key.h"
#include "core/save/save_prefs.h"
#include "core/util/enum_names.h"
#include "engine/math/numbers.h"
#include "engine/scene/global.h"
#include "platform/device.h"

namespace tf {
namespace {

constexpr float kExpPerLevel = 200;
// Out of reach in play; it keeps a damaged level from overflowing.
constexpr int kHighestPlayerLevel = 1'000'000;
// Index 0 is zone 1. With 5 stages of 3 stars a zone holds 15, so zone 2 asks for 6 of the 15
// stars before it and zone 3 for 15 of 30, while zones 4 and 5 ask for all 45 and all 60.
constexpr std::array kStarsOfFirstZones{0, 6, 15, 45, 60};
// All the stars of one zone, kStagesPerZone * kStarsPerStage = 5 * 3. A change to either constant
// needs a matching one here.
constexpr int kStarsPerLaterZone = 15;

// Shared by the accessors through Global<Unsaved>() and never written to SavePrefs, so nothing in
// it survives a restart.
struct Unsaved {
  bool remindUpgradeHero = false;
  GameDatas::NameSource signedInName;
};

/// The members below `fallback` are placeholders, which cannot be selected.
template <class Id>
Id ReadId(std::string_view key, Id fallback) {
  // The fallback serves three times: for an absent entry, for a number that is no member, and as
  // the lowest result. A saved DroneID::comingSoon (-1) thus reads as none (0), and HeroID::none
  // (0) as hero1 (1). The comparison rests on the order of the enum's numbers.
  return std::max(EnumFromNumber(SavePrefs::GetInt(key, static_cast<int>(fallback)), fallback), fallback);
}

}  // namespace

bool GameDatas::remindUpgradeHero() { return Global<Unsaved>().remindUpgradeHero; }

void GameDatas::SetRemindUpgradeHero(bool value) { Global<Unsaved>().remindUpgradeHero = value; }

int GameDatas::Gold() { return SavePrefs::GetInt("Gold"); }

void GameDatas::SetGold(int value) {
  SavePrefs::SetInt("Gold", value);
  EventDispatcher::PostEvent(EventID::GoldChanged, value);
}

int GameDatas::Gem() { return SavePrefs::GetInt("Gem"); }

void GameDatas::SetGem(int value) {
  // The old amount must be read before the write below replaces it. Going from 50 to 30 gives -20
  // and adds 20 to the spending count; an equal amount touches neither count. Floats keep the
  // difference of two far-apart ints from overflowing, at the price of exactness above 16,777,216.
  const float change = static_cast<float>(value) - static_cast<float>(Gem());
  const auto raised = [&](int counter) { return ToInt(static_cast<float>(counter) + std::abs(change)); };
  if (change > 0) QuestValue::SetCountEarnCrystalQuest(raised(QuestValue::countEarnCrystalQuest()));
  if (change < 0) QuestValue::SetCountUseCrystal(raised(QuestValue::countUseCrystal()));
  SavePrefs::SetInt("Gem", value);
  EventDispatcher::PostEvent(EventID::GemChanged, value);
}

int GameDatas::AncientCoin() { return SavePrefs::GetInt("AncientCoin"); }

void GameDatas::SetAncientCoin(int value) {
  SavePrefs::SetInt("AncientCoin", value);
  EventDispatcher::PostEvent(EventID::AncientCoinChanged, value);
}

void GameDatas::SetSignedInName(NameSource source) { Global<Unsaved>().signedInName = std::move(source); }

std::string GameDatas::playerName() {
  // The default is never saved, so it follows the language.
  const std::optional<std::string> signedIn = Global<Unsaved>().signedInName();
  // A saved name wins over the signed-in one, which in turn wins over the translated text.
  return SavePrefs::GetString("PlayerName", signedIn ? *signedIn : LanguageManager::GetText("profile_default_name"));
}

// PlayerChanged carries a name here but a number from the level and experience setters, so its
// argument alone does not tell which value changed.
void GameDatas::SetPlayerName(const std::string& value) {
  SavePrefs::SetString("PlayerName", value);
  EventDispatcher::PostEvent(EventID::PlayerChanged, value);
}

CountryCode GameDatas::national() {
  // The device's region stands in both for an absent entry and for a saved number that is no
  // country. It is not saved here, so the result follows the device until SetNational is called.
  const CountryCode region = ParseCountryCode(Device::Region());
  return CountryFromNumber(SavePrefs::GetInt("CountryCode", static_cast<int>(region)), region);
}

void GameDatas::SetNational(CountryCode value) {
  SavePrefs::SetInt("CountryCode", static_cast<int>(value));
  EventDispatcher::PostEvent(EventID::NationalChanged);
}

int GameDatas::playerLevel() { return SavePrefs::GetInt("PlayerLevel", 1); }

void GameDatas::SetPlayerLevel(int value) {
  SavePrefs::SetInt("PlayerLevel", value);
  EventDispatcher::PostEvent(EventID::PlayerChanged, value);
}

int GameDatas::playerExp() { return SavePrefs::GetInt("PlayerExp"); }

// At level 1, a value of 1000 is above the 400 that lead to level 2, which leaves 600 at level 2.
// Level 3 needs 600, and only more than the need counts, so the player stays at level 2 with 600.
// A negative value skips the loop and is saved as given.
void GameDatas::SetPlayerExp(int value) {
  // The lower bound keeps each need positive, so every pass shrinks the value and the loop ends.
  // At the upper bound the next need is about 200 million, which still fits an int.
  int level = std::clamp(playerLevel(), 1, kHighestPlayerLevel);
  while (value > GetPlayerExpForLevel(level + 1)) value -= GetPlayerExpForLevel(++level);
  // A level that the clamp corrected also differs from the saved one, so it is repaired here even
  // without a gain. When the level changes, PlayerChanged goes out twice, first with the level and
  // then with the experience.
  if (level != playerLevel()) SetPlayerLevel(level);
  SavePrefs::SetInt("PlayerExp", value);
  EventDispatcher::PostEvent(EventID::PlayerChanged, value);
}

// The need grows by 200 with each level: 400 lead from level 1 to 2, and 600 from 2 to 3.
int GameDatas::GetPlayerExpForLevel(int level) { return ToInt(kExpPerLevel * static_cast<float>(level)); }

// OpenMap changes only the default, so it opens the last stage for a player with no saved progress
// and leaves saved progress alone.
int GameDatas::StageCurrent() { return SavePrefs::GetInt("StageCurrent", GameSettings::OpenMap() ? maxMap() : 1); }

void GameDatas::SetStageCurrent(int value) { SavePrefs::SetInt("StageCurrent", value); }

// The saved count comes back unclamped; HardestOpenLevel and stars bound it themselves.
int GameDatas::GetStarStage(int stage) {
  return SavePrefs::GetInt(SaveKey("StarStage{0}", stage), GameSettings::OpenMap() ? kStarsPerStage : 0);
}

void GameDatas::SetStarStage(int stage, int value) { SavePrefs::SetInt(SaveKey("StarStage{0}", stage), value); }

// The star count is used as the number of difficulties won: 0 opens normal, 1 hard and 2 veryhard.
// A third star has nothing further to open, so 3 is held at veryhard.
GameLevel GameDatas::HardestOpenLevel(int stage) {
  return static_cast<GameLevel>(std::clamp(GetStarStage(stage), 0, static_cast<int>(GameLevel::veryhard)));
}

// Stages count from 1, so the number of maps is also the number of the last stage.
int GameDatas::maxMap() { return static_cast<int>(ResourcesData::GetMapDatabases().size()); }

int GameDatas::stars() {
  int sum = 0;
  // Each count is bounded before it is added, so a damaged entry gives at most 3 stars and cannot
  // open zones by itself with a huge number. The store is read again for each stage on every call,
  // also when IsZoneUnlocked asks.
  for (int stage = 1; stage <= maxMap(); ++stage) sum += std::clamp(GetStarStage(stage), 0, kStarsPerStage);
  return sum;
}

int GameDatas::GetStarRequire(int zone) {
  const int listed = static_cast<int>(kStarsOfFirstZones.size());
  // Zone 7 takes the last listed 60 and adds 15 for each of the 2 zones past the list, which makes
  // 90. Zone 3 takes 15 and adds nothing. A zone below 1 is treated as zone 1, which keeps the
  // index in range.
  return kStarsOfFirstZones[std::clamp(zone, 1, listed) - 1] + kStarsPerLaterZone * std::max(zone - listed, 0);
}

bool GameDatas::ClaimedZone(int zone) { return zone == 1 || SavePrefs::GetFlag(SaveKey("ClaimedZone{0}", zone)); }

// Only marks the zone: neither the stars nor an earlier claim is checked, and no reward is given
// here.
void GameDatas::ClaimZone(int zone) {
  SavePrefs::SetFlag(SaveKey("ClaimedZone{0}", zone), true);
  EventDispatcher::PostEvent(EventID::ZoneRewardClaimed);
}

int GameDatas::GetLevelBossFightboss(int level) {
  return SavePrefs::GetInt(SaveKey("LevelBossFightboss{0}", level), 1);
}

void GameDatas::SetLevelBossFightboss(int level, int value) {
  SavePrefs::SetInt(SaveKey("LevelBossFightboss{0}", level), value);
}

HeroID GameDatas::heroSelected() { return ReadId("HeroSelected", HeroID::hero1); }

void GameDatas::SetHeroSelected(HeroID value) {
  SavePrefs::SetInt("HeroSelected", static_cast<int>(value));
  EventDispatcher::PostEvent(EventID::HeroUsedChanged);
}

bool GameDatas::IsUnlockedHero(HeroID heroID) { return SavePrefs::GetFlag(SaveKey("UnlockedHero{0}", heroID)); }

void GameDatas::UnlockHero(HeroID heroID) {
  SavePrefs::SetFlag(SaveKey("UnlockedHero{0}", heroID), true);
  EventDispatcher::PostEvent(EventID::HeroUnlocked, heroID);
}

int GameDatas::GetRankHero(HeroID heroID) { return SavePrefs::GetInt(SaveKey("RankHero{0}", heroID), 1); }

// Rank and level share HeroLevelChanged, so a listener cannot tell from the event which of them
// changed.
void GameDatas::SetRankHero(HeroID heroID, int value) {
  SavePrefs::SetInt(SaveKey("RankHero{0}", heroID), value);
  EventDispatcher::PostEvent(EventID::HeroLevelChanged, heroID);
}

int GameDatas::GetLevelHero(HeroID heroID) { return SavePrefs::GetInt(SaveKey("LevelHero{0}", heroID), 1); }

void GameDatas::SetLevelHero(HeroID heroID, int value) {
  SavePrefs::SetInt(SaveKey("LevelHero{0}", heroID), value);
  EventDispatcher::PostEvent(EventID::HeroLevelChanged, heroID);
}

int GameDatas::GetLevelSkillHero(HeroID heroID, int skillIndex) {
  // The placeholders go by argument, not by position: {1} takes the skill index and {0} the hero.
  // The setter must build the same key.
  return SavePrefs::GetInt(SaveKey("LevelSkill{1}Hero{0}", heroID, skillIndex));
}

void GameDatas::SetLevelSkillHero(HeroID heroID, int skillIndex, int value) {
  SavePrefs::SetInt(SaveKey("LevelSkill{1}Hero{0}", heroID, skillIndex), value);
  // The argument is the new level; it names neither the hero nor the skill.
  EventDispatcher::PostEvent(EventID::HeroLevelSkillChanged, value);
}

// Text that is not a list of objects gives an empty team.
std::vector<HeroTeamStruct> GameDatas::GetHeroesTeam(HeroID main) {
  return JsonParse::FromJson<std::vector<HeroTeamStruct>>(SavePrefs::GetString(SaveKey("HeroesTeam{0}", main)));
}

void GameDatas::SetHeroesTeam(HeroID main, const std::vector<HeroTeamStruct>& value) {
  SavePrefs::SetString(SaveKey("HeroesTeam{0}", main), JsonParse::ToJson(value));
  EventDispatcher::PostEvent(EventID::HeroesTeamChanged);
}

DroneID GameDatas::droneSelected() { return ReadId("DroneSelected", DroneID::none); }

void GameDatas::SetDroneSelected(DroneID value) {
  SavePrefs::SetInt("DroneSelected", static_cast<int>(value));
  EventDispatcher::PostEvent(EventID::DroneUsedChanged);
}

bool GameDatas::IsUnlockedDrone(DroneID droneID) { return SavePrefs::GetFlag(SaveKey("UnlockedDrone{0}", droneID)); }

void GameDatas::UnlockDrone(DroneID droneID) {
  SavePrefs::SetFlag(SaveKey("UnlockedDrone{0}", droneID), true);
  EventDispatcher::PostEvent(EventID::DroneUnlocked, droneID);
}

int GameDatas::GetLevelDrone(DroneID droneID) { return SavePrefs::GetInt(SaveKey("LevelDrone{0}", droneID), 1); }

void GameDatas::SetLevelDrone(DroneID droneID, int value) {
  SavePrefs::SetInt(SaveKey("LevelDrone{0}", droneID), value);
  EventDispatcher::PostEvent(EventID::DroneLevelChanged, droneID);
}

int GameDatas::GetLevelVehicle(VehicleID vehicleID) {
  return SavePrefs::GetInt(SaveKey("LevelVehicle{0}", vehicleID), 1);
}

void GameDatas::SetLevelVehicle(VehicleID vehicleID, int value) {
  SavePrefs::SetInt(SaveKey("LevelVehicle{0}", vehicleID), value);
  EventDispatcher::PostEvent(EventID::VehicleLevelChanged, vehicleID);
}

// Holds only the ids of this kind. An item's rank, level and slot are entries of their own, so
// dropping an id from the list leaves them in the store, and they apply again if the same id
// returns.
std::vector<std::string> GameDatas::GetEquipments(EquipmentID equipmentID) {
  return JsonParse::FromJson<std::vector<std::string>>(SavePrefs::GetString(SaveKey("ListEquipment{0}", equipmentID)));
}

void GameDatas::SetEquipments(EquipmentID equipmentID, const std::vector<std::string>& value) {
  SavePrefs::SetString(SaveKey("ListEquipment{0}", equipmentID), JsonParse::ToJson(value));
  EventDispatcher::PostEvent(EventID::ListEquipmentChanged, equipmentID);
}

int GameDatas::GetRankEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt(SaveKey("RankEquipment{0}{1}", equipmentID, id), 1);
}

void GameDatas::SetRankEquipment(EquipmentID equipmentID, const std::string& id, int value) {
  SavePrefs::SetInt(SaveKey("RankEquipment{0}{1}", equipmentID, id), value);
  // The pair tells which item changed, but not what: rank, level and slot all post this event.
  EventDispatcher::PostEvent(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

int GameDatas::GetLevelEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt(SaveKey("LevelEquipment{0}{1}", equipmentID, id), 1);
}

void GameDatas::SetLevelEquipment(EquipmentID equipmentID, const std::string& id, int value) {
  SavePrefs::SetInt(SaveKey("LevelEquipment{0}{1}", equipmentID, id), value);
  EventDispatcher::PostEvent(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

int GameDatas::GetUsedEquipment(EquipmentID equipmentID, const std::string& id) {
  return SavePrefs::GetInt(SaveKey("UsedEquipment{0}{1}", equipmentID, id), kNoSlot);
}

// Writes this item's entry alone. Another item placed in the same slot keeps its number, so the
// caller has to take that one out with kNoSlot.
void GameDatas::SetUsedEquipment(EquipmentID equipmentID, const std::string& id, int value) {
  SavePrefs::SetInt(SaveKey("UsedEquipment{0}{1}", equipmentID, id), value);
  EventDispatcher::PostEvent(EventID::EquipmentChanged, EquipmentKey(equipmentID, id));
}

int GameDatas::GetLevelGeneralUpgrade() { return SavePrefs::GetInt("LevelGeneralUpgrade", 1); }

void GameDatas::SetLevelGeneralUpgrade(int value) {
  SavePrefs::SetInt("LevelGeneralUpgrade", value);
  EventDispatcher::PostEvent(EventID::LevelGeneralUpgrade);
}

int GameDatas::GetNodeGeneralUpgrade() { return SavePrefs::GetInt("NodeGeneralUpgrade"); }

void GameDatas::SetNodeGeneralUpgrade(int value) {
  SavePrefs::SetInt("NodeGeneralUpgrade", value);
  EventDispatcher::PostEvent(EventID::NodeGeneralUpgrade);
}

int GameDatas::GetLevelSpecialUpgrade() { return SavePrefs::GetInt("LevelSpecialUpgrade", 1); }

void GameDatas::SetLevelSpecialUpgrade(int value) {
  SavePrefs::SetInt("LevelSpecialUpgrade", value);
  EventDispatcher::PostEvent(EventID::LevelSpecialUpgrade);
}

// Shares its prefix with the level of the general track; the id added to the key keeps the two
// apart.
int GameDatas::GetLevelGeneralUpgrade(GeneralUpgradeID upgradeID) {
  return SavePrefs::GetInt(SaveKey("LevelGeneralUpgrade{0}", upgradeID));
}

// Posts nothing, unlike the setter of the track's level, so a listener does not learn of the
// change from here.
void GameDatas::SetLevelGeneralUpgrade(GeneralUpgradeID upgradeID, int value) {
  SavePrefs::SetInt(SaveKey("LevelGeneralUpgrade{0}", upgradeID), value);
}

int GameDatas::Graphic() { return SavePrefs::GetInt("Graphic", kGraphicHigh); }

void GameDatas::SetGraphic(int value) {
  SavePrefs::SetInt("Graphic", value);
  EventDispatcher::PostEvent(EventID::GraphicChanged, value);
}

bool GameDatas::uiGamePlayAnchorLeft() { return SavePrefs::GetFlag("UiGamePlayAnchorLeft"); }

void GameDatas::SetUiGamePlayAnchorLeft(bool value) {
  SavePrefs::SetFlag("UiGamePlayAnchorLeft", value);
  EventDispatcher::PostEvent(EventID::UIGamePlayAnchorChanged);
}

bool GameDatas::IsVibration() { return SavePrefs::GetFlag("IsVibration", true); }

void GameDatas::SetIsVibration(bool value) { SavePrefs::SetFlag("IsVibration", value); }

bool GameDatas::IsVoice() { return SavePrefs::GetFlag("IsVoice", true); }

void GameDatas::SetIsVoice(bool value) { SavePrefs::SetFlag("IsVoice", value); }

int GameDatas::CountReborn() { return SavePrefs::GetInt("CountReborn"); }

void GameDatas::SetCountReborn(int value) { SavePrefs::SetInt("CountReborn", value); }

bool GameDatas::GetFirstAppear(TalentID talentID) { return SavePrefs::GetFlag(SaveKey("FirstAppear{0}", talentID)); }

void GameDatas::SetFirstAppear(TalentID talentID, bool value) {
  SavePrefs::SetFlag(SaveKey("FirstAppear{0}", talentID), value);
}

bool GameDatas::IsClearTutorial(TutorialID tutorialID) {
  return SavePrefs::GetFlag(SaveKey("ClearTutorial{0}", tutorialID));
}

// Marks the step as done. Only true is ever written here, so a step cannot be reopened through
// this class.
void GameDatas::ClearTutorial(TutorialID tutorialID) {
  SavePrefs::SetFlag(SaveKey("ClearTutorial{0}", tutorialID), true);
}

bool GameDatas::rateOnStore() { return SavePrefs::GetFlag("RateOnStore"); }

void GameDatas::SetRateOnStore(bool value) { SavePrefs::SetFlag("RateOnStore", value); }

int GameDatas::GetCountPopBoard(BoardID boardID) { return SavePrefs::GetInt(SaveKey("CountPopBoard{0}", boardID)); }

void GameDatas::SetCountPopBoard(BoardID boardID, int value) {
  SavePrefs::SetInt(SaveKey("CountPopBoard{0}", boardID), value);
  EventDispatcher::PostEvent(EventID::CountPopBoardChanged);
}

// The entry's name ends in 1, unlike the method's, and the setter must use the same name.
int GameDatas::dayClaimDailyGift() { return SavePrefs::GetInt("DayClaimDailyGift1", 1); }

void GameDatas::SetDayClaimDailyGift(int value) { SavePrefs::SetInt("DayClaimDailyGift1", value); }

int GameDatas::indexAdsReward() { return SavePrefs::GetInt("IndexAdsReward", 1); }

void GameDatas::SetIndexAdsReward(int value) {
  SavePrefs::SetInt("IndexAdsReward", value);
  EventDispatcher::PostEvent(EventID::IndexAdsRewardChanged);
}

// This read can write, as can the other date getters that take `latest`: a date later than that is
// replaced in the store.
DateTime GameDatas::timeTargetDailyGift(DateTime latest) { return GetTimeTarget("TimeTargetDailyGift", latest); }

void GameDatas::SetTimeTargetDailyGift(DateTime value) {
  SetTimeSave("TimeTargetDailyGift", value);
  EventDispatcher::PostEvent(EventID::TimeTargetDailyGiftChanged);
}

DateTime GameDatas::TimeGetAdsChestNormal(DateTime latest) { return GetTimeTarget("TimeGetAdsChestNormal", latest); }

void GameDatas::SetTimeGetAdsChestNormal(DateTime value) {
  SetTimeSave("TimeGetAdsChestNormal", value);
  EventDispatcher::PostEvent(EventID::TimeGetAdsChestNormal);
}

DateTime GameDatas::timeAdsReward(DateTime latest) { return GetTimeTarget("TimeAdsReward", latest); }

void GameDatas::SetTimeAdsReward(DateTime value) { SetTimeSave("TimeAdsReward", value); }

DateTime GameDatas::timePopRate(DateTime latest) { return GetTimeTarget("TimePopRate", latest); }

void GameDatas::SetTimePopRate(DateTime value) { SetTimeSave("TimePopRate", value); }

DateTime GameDatas::GetTimePopBoard(BoardID boardID, DateTime latest) {
  return GetTimeTarget(SaveKey("TimePopBoard{0}", boardID), latest);
}

void GameDatas::SetTimePopBoard(BoardID boardID, DateTime value) {
  SetTimeSave(SaveKey("TimePopBoard{0}", boardID), value);
}

DateTime GameDatas::GetTimeTarget(std::string_view key, DateTime latest) {
  const DateTime target = GetTimeSave(key);
  if (target <= latest) return target;
  // The correction has to be saved, not just returned. For a wait of 4 hours `latest` is always 4
  // hours from now, so a date corrected only in the result would keep moving ahead until the clock
  // caught up with the saved one.
  SetTimeSave(key, latest);
  return latest;
}

DateTime GameDatas::GetTimeSave(std::string_view key) {
  return JsonParse::FromJson<DateTime>(SavePrefs::GetString(key));
}

// Posts no event, so the correction in GetTimeTarget stays silent; the date setters that need an
// event post it after this call.
void GameDatas::SetTimeSave(std::string_view key, DateTime value) {
  SavePrefs::SetString(key, value.IsZero() ? "" : JsonParse::ToJson(value));
}

}  // namespace tf
