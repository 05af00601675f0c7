// Every key of the save. A row that has to change means that existing saves lose that value.

#include "core/events/event_dispatcher.h"
#include "core/save/encoding_data.h"
#include "core/save/game_datas.h"
#include "core/save/quest_value.h"
#include "core/util/enum_names.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using D = GameDatas;
using Q = QuestValue;
using std::bind_front;

// Scrambled as docs/save-format.md says, by another program.
constexpr const char* kOne = "qqss7A==";
// Stored form of the number 2. Together with kOne, the stored form of true, it is written out
// rather than computed here, so a change in how values are scrambled fails the tests instead of
// passing on both sides.
constexpr const char* kTwo = "qqus7Q==";

// The enumerator's own name is spelt into the key, as in "RankHerohero3", so renaming an
// enumerator such as hero3 would change the key that is looked up.
constexpr HeroID kHero = HeroID::hero3;
constexpr DroneID kDrone = DroneID::fronzy;
constexpr EquipmentID kGun = EquipmentID::gun;
// Equipment keys join a prefix, the name of the kind and this item id: gun and 1234567 give
// "RankEquipmentgun1234567".
constexpr const char* kItem = "1234567";
// The dates below lie no further ahead than this.
DateTime Latest() { return Clock::Now().AddHours(1); }

/// A key with its way in and out, and the event that a write posts.
template <class Value>
struct Row {
  // Readable key. The test decides whether the save holds it as it stands or passed through
  // EncodingData::Encode.
  const char* key;
  std::function<Value()> get;
  // Unlock, claim and clear operations take no value, so their rows wrap them in a lambda that
  // ignores the bool.
  std::function<void(Value)> set;
  // What `get` must return while the save is empty. Rows that leave it out expect 0, false or an
  // empty value.
  Value byDefault{};
  // None is a demand too: the write must then post no event at all.
  EventID event = EventID::None;
};

class SavedKeys : public EngineTest {
 protected:
  // Listens to the whole enumeration rather than to the expected event alone, so that an
  // unexpected extra post shows up in `posted` as well.
  SavedKeys() {
    for (const EventID id : EnumValues<EventID>()) {
      EventDispatcher::AddEvent(id, kNoOwner, [this, id] { posted.push_back(id); });
    }
  }

  /// On an empty save, writing `value` must leave `text` under `storedKey`.
  template <class Value>
  void Check(const Row<Value>& row, const Value& value, const std::string& storedKey, std::string_view text) {
    SCOPED_TRACE(row.key);
    // Rows share one store and one list of events. Both are emptied before the first read, so an
    // earlier row cannot supply the value, and an event posted by a mere read would count as a
    // failure.
    store.DeleteAll();
    posted.clear();
    EXPECT_EQ(row.get(), row.byDefault);
    row.set(value);
    EXPECT_EQ(store.GetString(storedKey), text);
    EXPECT_EQ(row.get(), value);
    // Compares the complete list: one write must post its event once, and a second post of the
    // same event fails just as a wrong one does.
    EXPECT_EQ(posted, row.event == EventID::None ? std::vector<EventID>() : std::vector{row.event});
  }

  std::vector<EventID> posted;
};

TEST_F(SavedKeys, Numbers) {
  using enum EventID;
  // Being const with a constant initialiser, this can be read by the captureless lambdas below.
  // They would no longer compile if it became an ordinary variable.
  const auto kind = GeneralUpgradeID::critX10;
  // Indexes may stand at the end of a key or inside it: stage 12 gives "StarStage12", skill 2 of
  // hero3 gives "LevelSkill2Herohero3". The two GetLevelGeneralUpgrade forms have separate keys,
  // and only the one without a kind posts an event.
  const Row<int> rows[] = {
      {"Gold", D::Gold, D::SetGold, 0, GoldChanged},
      {"Gem", D::Gem, D::SetGem, 0, GemChanged},
      {"AncientCoin", D::AncientCoin, D::SetAncientCoin, 0, AncientCoinChanged},
      {"PlayerLevel", D::playerLevel, D::SetPlayerLevel, 1, PlayerChanged},
      {"PlayerExp", D::playerExp, D::SetPlayerExp, 0, PlayerChanged},
      {"Graphic", D::Graphic, D::SetGraphic, 3, GraphicChanged},
      {"StageCurrent", D::StageCurrent, D::SetStageCurrent, 1},
      {"StarStage12", bind_front(D::GetStarStage, 12), bind_front(D::SetStarStage, 12)},
      {"LevelBossFightboss4", bind_front(D::GetLevelBossFightboss, 4), bind_front(D::SetLevelBossFightboss, 4), 1},
      {"RankHerohero3", bind_front(D::GetRankHero, kHero), bind_front(D::SetRankHero, kHero), 1, HeroLevelChanged},
      {"LevelHerohero3", bind_front(D::GetLevelHero, kHero), bind_front(D::SetLevelHero, kHero), 1, HeroLevelChanged},
      {"LevelSkill2Herohero3", bind_front(D::GetLevelSkillHero, kHero, 2), bind_front(D::SetLevelSkillHero, kHero, 2),
       0, HeroLevelSkillChanged},
      {"LevelDronefronzy", bind_front(D::GetLevelDrone, kDrone), bind_front(D::SetLevelDrone, kDrone), 1,
       DroneLevelChanged},
      {"LevelVehiclefreezeGun", bind_front(D::GetLevelVehicle, VehicleID::freezeGun),
       bind_front(D::SetLevelVehicle, VehicleID::freezeGun), 1, VehicleLevelChanged},
      {"RankEquipmentgun1234567", bind_front(D::GetRankEquipment, kGun, kItem),
       bind_front(D::SetRankEquipment, kGun, kItem), 1, EquipmentChanged},
      {"LevelEquipmentgun1234567", bind_front(D::GetLevelEquipment, kGun, kItem),
       bind_front(D::SetLevelEquipment, kGun, kItem), 1, EquipmentChanged},
      {"UsedEquipmentgun1234567", bind_front(D::GetUsedEquipment, kGun, kItem),
       bind_front(D::SetUsedEquipment, kGun, kItem), -1, EquipmentChanged},
      {"LevelGeneralUpgrade", [] { return D::GetLevelGeneralUpgrade(); },
       [](int level) { D::SetLevelGeneralUpgrade(level); }, 1, LevelGeneralUpgrade},
      {"LevelGeneralUpgradecritX10", [] { return D::GetLevelGeneralUpgrade(kind); },
       [](int level) { D::SetLevelGeneralUpgrade(kind, level); }},
      {"NodeGeneralUpgrade", D::GetNodeGeneralUpgrade, D::SetNodeGeneralUpgrade, 0, NodeGeneralUpgrade},
      {"LevelSpecialUpgrade", D::GetLevelSpecialUpgrade, D::SetLevelSpecialUpgrade, 1, LevelSpecialUpgrade},
      {"CountReborn", D::CountReborn, D::SetCountReborn},
      {"DayClaimDailyGift1", D::dayClaimDailyGift, D::SetDayClaimDailyGift, 1},
      {"IndexAdsReward", D::indexAdsReward, D::SetIndexAdsReward, 1, IndexAdsRewardChanged},
      {"CountPopBoardrate", bind_front(D::GetCountPopBoard, BoardID::rate),
       bind_front(D::SetCountPopBoard, BoardID::rate), 0, CountPopBoardChanged},
      {"CountCompleteAllQuest", Q::countCompleteAll, Q::SetCountCompleteAll},
      {"CountEarnCrystalQuest", Q::countEarnCrystalQuest, Q::SetCountEarnCrystalQuest},
      {"CountUseCrystalQuest", Q::countUseCrystal, Q::SetCountUseCrystal},
      {"CountEarnNewStarQuest", Q::countEarnNewStar, Q::SetCountEarnNewStar},
      {"CountKillEnemiesQuest", Q::countKillEnemies, Q::SetCountKillEnemies},
      {"CountStageWinQuest", Q::countStageWin, Q::SetCountStageWin},
      {"CountWinContinuousStageQuest", Q::countWinContinuousStage, Q::SetCountWinContinuousStage},
      {"CountLoginQuest", Q::countLogin, Q::SetCountLogin, 1},
      {"CountUseItemQuest", Q::countUseItem, Q::SetCountUseItem},
  };
  // No row has 2 as its default, so reading 2 back proves that the write arrived. Numbers are
  // scrambled both in key and in value.
  for (const auto& row : rows) Check(row, 2, EncodingData::Encode(row.key), kTwo);
}

// Selections are saved as the enumerator's number, not its name. Reordering or inserting
// enumerators would therefore turn an existing selection into another one, without any error on
// reading.
TEST_F(SavedKeys, IdsByTheirNumbers) {
  FakeDesktop desktop;
  // The expected default is CountryCode::none, so the region that the device reports is pinned
  // here and does not depend on the machine that runs the test.
  desktop.region = "??";
  Check<HeroID>({"HeroSelected", D::heroSelected, D::SetHeroSelected, HeroID::hero1, EventID::HeroUsedChanged},
                HeroID::hero2, EncodingData::Encode("HeroSelected"), kTwo);
  Check<DroneID>({"DroneSelected", D::droneSelected, D::SetDroneSelected, DroneID::none, EventID::DroneUsedChanged},
                 DroneID::fronzy, EncodingData::Encode("DroneSelected"), kTwo);
  // AL must keep the number 2, as hero2 and fronzy must above. The other codes are not checked
  // here.
  Check<CountryCode>({"CountryCode", D::national, D::SetNational, CountryCode::none, EventID::NationalChanged},
                     ParseCountryCode("AL"), EncodingData::Encode("CountryCode"), kTwo);
}

TEST_F(SavedKeys, Flags) {
  using enum EventID;
  const auto lesson = TutorialID::menu_stage3;
  // The two rows with true as their default would read true even if the write were lost. For them
  // it is the comparison of the stored text in Check that proves the write.
  const Row<bool> rows[] = {
      {"UnlockedHerohero3", bind_front(D::IsUnlockedHero, kHero), [](bool) { D::UnlockHero(kHero); }, false,
       HeroUnlocked},
      {"UnlockedDronefronzy", bind_front(D::IsUnlockedDrone, kDrone), [](bool) { D::UnlockDrone(kDrone); }, false,
       DroneUnlocked},
      {"ClaimedZone2", bind_front(D::ClaimedZone, 2), [](bool) { D::ClaimZone(2); }, false, ZoneRewardClaimed},
      {"ClearTutorialmenu_stage3", bind_front(D::IsClearTutorial, lesson), [](bool) { D::ClearTutorial(lesson); }},
      {"FirstAppearaxe", bind_front(D::GetFirstAppear, TalentID::axe), bind_front(D::SetFirstAppear, TalentID::axe)},
      {"UiGamePlayAnchorLeft", D::uiGamePlayAnchorLeft, D::SetUiGamePlayAnchorLeft, false, UIGamePlayAnchorChanged},
      {"IsVibration", D::IsVibration, D::SetIsVibration, true},
      {"IsVoice", D::IsVoice, D::SetIsVoice, true},
      {"RateOnStore", D::rateOnStore, D::SetRateOnStore},
  };
  for (const auto& row : rows) {
    Check(row, true, EncodingData::Encode(row.key), kOne);
    // Only a stored 1 counts as true. A stored 2 must read as false, even for IsVibration and
    // IsVoice, which are true when nothing is stored.
    store.SetString(EncodingData::Encode(row.key), kTwo);
    EXPECT_FALSE(row.get()) << row.key;
  }
}

TEST_F(SavedKeys, DatesNamesAndListsAsPlainText) {
  // Holds the time still, so that the written date can be compared with a fixed text. It must
  // exist before Clock::Now() is used below.
  const FakeClock clock;
  const Row<DateTime> dates[] = {
      {"TimeTargetDailyGift",
       [] { return D::timeTargetDailyGift(Latest()); },
       D::SetTimeTargetDailyGift,
       {},
       EventID::TimeTargetDailyGiftChanged},
      {"TimeGetAdsChestNormal",
       [] { return D::TimeGetAdsChestNormal(Latest()); },
       D::SetTimeGetAdsChestNormal,
       {},
       EventID::TimeGetAdsChestNormal},
      {"TimeAdsReward", [] { return D::timeAdsReward(Latest()); }, D::SetTimeAdsReward},
      {"TimePopRate", [] { return D::timePopRate(Latest()); }, D::SetTimePopRate},
      {"TimePopBoardrate", [] { return D::GetTimePopBoard(BoardID::rate, Latest()); },
       bind_front(D::SetTimePopBoard, BoardID::rate)},
  };
  // The key is passed as it stands, without Encode. A date is stored as a JSON string, so its
  // quotation marks belong to the expected text.
  for (const auto& row : dates) Check(row, Clock::Now(), row.key, R"("2024-03-06T12:00:00+00:00")");

  const Row<std::string> name{"PlayerName", D::playerName, D::SetPlayerName, "Profile", EventID::PlayerChanged};
  // Unlike a date, the name is stored without quotation marks, and its non-ASCII letter stays as
  // it is. The braces let Value come from the row; a bare literal would be deduced as a char array
  // and not compile.
  Check(name, {"Iñigo"}, name.key, "Iñigo");
  const Row<std::vector<std::string>> items{"ListEquipmentgun",
                                            bind_front(D::GetEquipments, kGun),
                                            bind_front(D::SetEquipments, kGun),
                                            {},
                                            EventID::ListEquipmentChanged};
  Check(items, {"1", "2"}, items.key, R"(["1","2"])");
  const Row<std::vector<HeroTeamStruct>> team{"HeroesTeamhero3",
                                              bind_front(D::GetHeroesTeam, kHero),
                                              bind_front(D::SetHeroesTeam, kHero),
                                              {},
                                              EventID::HeroesTeamChanged};
  // Each member becomes a JSON object in which the hero is a number, 8 for hero8, so the field
  // names and the enumerator's value are both part of the save format.
  Check(team, {{HeroID::hero8, 1}}, team.key, R"([{"heroID":8,"slot":1}])");
}

}  // namespace
}  // namespace tf
