#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/country_code.h"
#include "core/save/hero_team_struct.h"
#include "core/save/ids.h"
#include "engine/scene/callback.h"
#include "platform/clock.h"

namespace tf {

/// One owned item, by its kind and id. It is the argument of EventID::EquipmentChanged.
using EquipmentKey = std::pair<EquipmentID, std::string>;

/// The player's saved state (docs/save-format.md). Every getter reads the store and every setter writes it at once,
/// unchecked; the setter of a value that a view shows then posts its event, changed or not.
class GameDatas {
 public:
  static constexpr int kStagesPerZone = 5;
  static constexpr int kStarsPerStage = 3;
  static constexpr int kNoSlot = -1;
  /// The values of Graphic.
  static constexpr int kGraphicLow = 1;
  static constexpr int kGraphicMedium = 2;
  static constexpr int kGraphicHigh = 3;
  /// The highest unlocked stage from which the menu may ask for a rating.
  static constexpr int stagePopRate = 2;
  /// The highest unlocked stage from which the arena is open.
  static constexpr int stageActivateArena = 5;

  /// Set by a lost stage, for the menu to suggest an upgrade. Not saved.
  static bool remindUpgradeHero();
  static void SetRemindUpgradeHero(bool value);
  /// Gives the name of the signed-in user, if any, which is the default player name.
  using NameSource = Callback<std::optional<std::string>()>;
  static void SetSignedInName(NameSource source);

  // Currencies
  static int Gold();
  static void SetGold(int value);
  static int Gem();
  /// Also counts the gain or the spending for the quests.
  static void SetGem(int value);
  static int AncientCoin();
  static void SetAncientCoin(int value);

  // The player
  static std::string playerName();
  static void SetPlayerName(const std::string& value);
  static CountryCode national();
  static void SetNational(CountryCode value);
  static int playerLevel();
  static void SetPlayerLevel(int value);
  /// Experience within the level.
  static int playerExp();
  /// Experience beyond the level's need raises the level, several times if there is enough.
  static void SetPlayerExp(int value);
  /// The experience that leads from the level below to `level`.
  static int GetPlayerExpForLevel(int level);

  // Stages and zones
  /// The highest unlocked stage. It passes `maxMap` once the last stage is won.
  static int StageCurrent();
  static void SetStageCurrent(int value);
  static int GetStarStage(int stage);
  static void SetStarStage(int stage, int value);
  /// A stage's difficulties open one by one: those won there, and the next.
  static GameLevel HardestOpenLevel(int stage);
  static int maxMap();
  static int stars();
  static int GetZoneOfStage(int stage) { return (stage - 1) / kStagesPerZone + 1; }
  static int GetStarRequire(int zone);
  static bool IsZoneUnlocked(int zone) { return stars() >= GetStarRequire(zone); }
  /// The first zone has no reward and is always claimed.
  static bool ClaimedZone(int zone);
  static void ClaimZone(int zone);
  static int GetLevelBossFightboss(int level);
  static void SetLevelBossFightboss(int level, int value);

  // Heroes
  static HeroID heroSelected();
  static void SetHeroSelected(HeroID value);
  static bool IsUnlockedHero(HeroID heroID);
  static void UnlockHero(HeroID heroID);
  static int GetRankHero(HeroID heroID);
  static void SetRankHero(HeroID heroID, int value);
  static int GetLevelHero(HeroID heroID);
  static void SetLevelHero(HeroID heroID, int value);
  static int GetLevelSkillHero(HeroID heroID, int skillIndex);
  static void SetLevelSkillHero(HeroID heroID, int skillIndex, int value);
  static std::vector<HeroTeamStruct> GetHeroesTeam(HeroID main);
  static void SetHeroesTeam(HeroID main, const std::vector<HeroTeamStruct>& value);

  // Drones and vehicles
  static DroneID droneSelected();
  static void SetDroneSelected(DroneID value);
  static bool IsUnlockedDrone(DroneID droneID);
  static void UnlockDrone(DroneID droneID);
  static int GetLevelDrone(DroneID droneID);
  static void SetLevelDrone(DroneID droneID, int value);
  static int GetLevelVehicle(VehicleID vehicleID);
  static void SetLevelVehicle(VehicleID vehicleID, int value);

  // Equipment
  static std::vector<std::string> GetEquipments(EquipmentID equipmentID);
  static void SetEquipments(EquipmentID equipmentID, const std::vector<std::string>& value);
  static int GetRankEquipment(EquipmentID equipmentID, const std::string& id);
  static void SetRankEquipment(EquipmentID equipmentID, const std::string& id, int value);
  static int GetLevelEquipment(EquipmentID equipmentID, const std::string& id);
  static void SetLevelEquipment(EquipmentID equipmentID, const std::string& id, int value);
  /// The slot that the item is placed in, or kNoSlot.
  static int GetUsedEquipment(EquipmentID equipmentID, const std::string& id);
  static void SetUsedEquipment(EquipmentID equipmentID, const std::string& id, int value);

  // Upgrades
  /// The place on the general track: a level, and a node within it from 0 to 2.
  static int GetLevelGeneralUpgrade();
  static void SetLevelGeneralUpgrade(int value);
  static int GetNodeGeneralUpgrade();
  static void SetNodeGeneralUpgrade(int value);
  /// The next level to buy on the special track; SpecialUpgrade::kFinished once all are owned.
  static int GetLevelSpecialUpgrade();
  static void SetLevelSpecialUpgrade(int value);
  /// The level of one kind of upgrade, 0 until it is bought.
  static int GetLevelGeneralUpgrade(GeneralUpgradeID upgradeID);
  static void SetLevelGeneralUpgrade(GeneralUpgradeID upgradeID, int value);

  // Options
  static int Graphic();
  static void SetGraphic(int value);
  static bool uiGamePlayAnchorLeft();
  static void SetUiGamePlayAnchorLeft(bool value);
  static bool IsVibration();
  static void SetIsVibration(bool value);
  static bool IsVoice();
  static void SetIsVoice(bool value);

  // Marks and counters
  static int CountReborn();
  static void SetCountReborn(int value);
  static bool GetFirstAppear(TalentID talentID);
  static void SetFirstAppear(TalentID talentID, bool value);
  static bool IsClearTutorial(TutorialID tutorialID);
  static void ClearTutorial(TutorialID tutorialID);
  static bool rateOnStore();
  static void SetRateOnStore(bool value);
  static int GetCountPopBoard(BoardID boardID);
  static void SetCountPopBoard(BoardID boardID, int value);
  static int dayClaimDailyGift();
  static void SetDayClaimDailyGift(int value);
  static int indexAdsReward();
  static void SetIndexAdsReward(int value);

  // Dates. One that is missing or unreadable is the zero date. Each is the time at which something opens, read with
  // `latest`: the time that its writer would save if it wrote now (see GetTimeTarget).
  static DateTime timeTargetDailyGift(DateTime latest);
  static void SetTimeTargetDailyGift(DateTime value);
  static DateTime TimeGetAdsChestNormal(DateTime latest);
  static void SetTimeGetAdsChestNormal(DateTime value);
  static DateTime timeAdsReward(DateTime latest);
  static void SetTimeAdsReward(DateTime value);
  static DateTime timePopRate(DateTime latest);
  static void SetTimePopRate(DateTime value);
  static DateTime GetTimePopBoard(BoardID boardID, DateTime latest);
  static void SetTimePopBoard(BoardID boardID, DateTime value);
  /// No writer saves a time later than `latest`, the one it would save now, so a later one was written by a clock that
  /// ran fast, and would keep its reward shut for as long as the clock was out once it is put right. It is saved again
  /// as `latest`: the coming midnight for a writer that sets midnights, a wait from now for one that sets waits. One
  /// that is not later is left as it is.
  static DateTime GetTimeTarget(std::string_view key, DateTime latest);
  static DateTime GetTimeSave(std::string_view key);
  static void SetTimeSave(std::string_view key, DateTime value);
};

}  // namespace tf
