/*
 * Tests what leaves the device and comes back: the backup of the save, the sign-in before it, the
 * comparison with a leaderboard row, and the country flags. The backup tests fill the store
 * through the game's setters, copy it into a BackupStruct with LoadData and write it back with
 * ForceData, then compare the stored entries. The flag tests go through NationalAPI, which falls
 * back on a default picture when it has nothing usable.
 */
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/quest_data.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/talent_database.h"
#include "core/save/quest_value.h"
#include "core/util/enum_names.h"
#include "core/util/streaming_assets.h"
#include "engine/settings.h"
#include "online/backup/backup_struct.h"
#include "online/backup/game_cloud.h"
#include "online/leaderboards/general_leaderboard.h"
#include "online/profile/national_api.h"
#include "online_test.h"
#include "platform/store.h"
#include "playtest/player/profile.h"

namespace tf {
namespace {

class Cloud : public OnlineTest {
 protected:
  // Through the game's own setters, so that a key that the backup spells differently shows.
  static void WriteRichSave() {
    // The profile is written first, since the setters below replace some of its values.
    WriteProfile(SaveProfile::max);
    const DateTime date = Clock::Now();
    for (const auto set :
         {GameDatas::SetGold, GameDatas::SetGem, GameDatas::SetAncientCoin, GameDatas::SetPlayerLevel,
          GameDatas::SetPlayerExp, GameDatas::SetGraphic, GameDatas::SetCountReborn, GameDatas::SetDayClaimDailyGift,
          GameDatas::SetIndexAdsReward, GameDatas::SetNodeGeneralUpgrade, GameDatas::SetLevelSpecialUpgrade,
          QuestValue::SetCountCompleteAll, QuestValue::SetCountUseCrystal, QuestValue::SetCountEarnNewStar,
          QuestValue::SetCountKillEnemies, QuestValue::SetCountStageWin, QuestValue::SetCountWinContinuousStage,
          QuestValue::SetCountLogin, QuestValue::SetCountUseItem}) {
      set(2);
    }
    for (const auto set :
         {GameDatas::SetTimeTargetDailyGift, GameDatas::SetTimeGetAdsChestNormal, GameDatas::SetTimeAdsReward}) {
      set(date);
    }
    for (const auto set : {GameDatas::SetIsVibration, GameDatas::SetIsVoice, GameDatas::SetUiGamePlayAnchorLeft})
      set(false);
    for (const TutorialID lesson : EnumValues<TutorialID>()) GameDatas::ClearTutorial(lesson);
    for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) talent->SetFirstAppear(true);
    for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
      quest->SetClaimed(true);
      quest->SetClaimedByAds(true);
      quest->SetDateTimeTarget(date);
    }
    const EquipmentDatabase& wheels = *ResourcesData::GetEquipmentDatabase(EquipmentID::wheel);
    // The piece just granted is put to use at once, so the save holds both an owned piece and a
    // slot that refers to it.
    wheels.UseEquipment(wheels.Grant(3, 4), 1);
    GameDatas::SetNational(ParseCountryCode("VN"));
    GameDatas::SetStarStage(GameDatas::maxMap(), 3);
    GameDatas::ClaimZone(20);
    GameDatas::SetLevelBossFightboss(2, 7);
    GameDatas::UnlockHero(HeroID::hero8);
    GameDatas::SetRankHero(HeroID::hero8, 2);
    GameDatas::SetLevelSkillHero(HeroID::hero8, 3, 4);
    GameDatas::SetHeroesTeam(HeroID::hero8, {{}});
    GameDatas::UnlockDrone(DroneID::tornado);
    GameDatas::SetLevelDrone(DroneID::tornado, 6);
    GameDatas::SetDroneSelected(DroneID::tornado);
    GameDatas::SetLevelVehicle(VehicleID::heal, 8);
    GameDatas::SetCountPopBoard(BoardID::rate, 3);
    GameDatas::SetTimePopBoard(BoardID::rate, date);
  }

  Sprite FetchFlag(CountryCode country) {
    // The optional tells a missing answer from an answered flag. The wait also keeps this variable
    // alive until the callback has written to it.
    std::optional<Sprite> flag;
    NationalAPI::GetIcon(country, {kNoOwner, [&](const Sprite& sprite) { flag = sprite; }});
    WaitUntil("the flag", [&] { return flag.has_value(); });
    return flag.value_or(Sprite());
  }
};

TEST_F(Cloud, ABackupRestoresAllProgressAndNothingElse) {
  WriteRichSave();
  // The entries are copied before the store is wiped, as they are the measure for what the restore
  // has to bring back.
  const Store::Entries progress = Store::Current().entries();
  BackupStruct backup;
  backup.LoadData();

  SavePrefs::DeleteAll();
  // A name set after the backup must give way to the saved one, so restoring overwrites and does
  // not just fill gaps.
  GameDatas::SetPlayerName("Lost");
  backup.ForceData();
  EXPECT_THAT(Store::Current().entries(), testing::IsSupersetOf(progress));
  EXPECT_EQ(GameDatas::playerName(), "Profile");
}

TEST_F(Cloud, ABackupOfAFreshSaveHoldsTheDefaults) {
  desktop.region = "PT";
  BackupStruct backup;
  backup.LoadData();
  backup.ForceData();
  // The region is cleared after the restore, so the country read next has to come from the save
  // and not from the device.
  desktop.region = {};
  EXPECT_EQ(GameDatas::national(), ParseCountryCode("PT"));
  // Values that were never set are backed up as their defaults, such as level 1 for a hero. A date
  // that was never set is different: restoring must not create its key.
  EXPECT_EQ(backup.keysInt.at("LevelHerohero2"), 1);
  EXPECT_FALSE(backup.keysInt.contains("LevelDronecomingSoon"));
  EXPECT_FALSE(Store::Current().HasKey("TimeAdsReward"));
}

TEST_F(Cloud, BackingUpAnswersOnlyWhenSigningInIsGivenUp) {
  OpenPlainScene();
  std::vector<bool> answers;
  const Callback<void(bool)> note(kNoOwner, [&](bool success) { answers.push_back(success); });
  Settings::Current().networkReachable = false;
  GameCloud::Recover(note);
  // Offline, the request ends in a popup, and cancelling it is what delivers the single false.
  Tap("ConfirmPopup/Cancel");
  EXPECT_THAT(answers, testing::ElementsAre(false));

  Settings::Current().networkReachable = true;
  GameCloud::Backup(note);
  WaitUntil("the sign-in", GameCloud::IsSignin);
  // Once signed in, Backup reports nothing through the callback, so the list still holds just the
  // earlier answer.
  Step(2);
  EXPECT_EQ(answers.size(), 1);
}

TEST_F(Cloud, OnlyAHigherValueBeatsTheStoredRow) {
  // Rows are stored as text but compared by the type of the new value: as text, "100" would sort
  // below "90". An equal value does not win, and a missing or unreadable one loses to whatever is
  // offered.
  const GeneralLeaderboardData stored{{{"killed", "90"}, {"time", "00:10:00"}, {"bad", "soon"}}};
  EXPECT_TRUE(stored.IsBeatenBy("killed", 100));
  EXPECT_FALSE(stored.IsBeatenBy("killed", 90));
  EXPECT_FALSE(stored.IsBeatenBy("time", TimeSpan::FromMinutes(9)));
  EXPECT_TRUE(stored.IsBeatenBy("bad", TimeSpan::FromSeconds(1)));
  EXPECT_TRUE(stored.IsBeatenBy("missing", 1));
}

TEST_F(Cloud, EveryCountryHasAShippedFlagThatIsNotCopied) {
  OpenPlainScene();
  Settings::Current().networkReachable = false;
  EXPECT_TRUE(NationalAPI::GetIconDefault());
  // The range runs one past kCountryCount to include a number without a country. The default flag
  // must appear exactly where the name is "none", so a country lacking its own picture fails.
  for (int number = 0; number <= kCountryCount + 1; ++number) {
    const auto country = static_cast<CountryCode>(number);
    EXPECT_EQ(FetchFlag(country) == NationalAPI::GetIconDefault(), CountryName(country) == "none") << number;
  }
  // Shipped flags are used where they are, so showing them must not create a folder of saved
  // copies.
  EXPECT_FALSE(std::filesystem::exists(StreamingAssets::streamingAssetPath() / "NationalIcon"));
}

TEST_F(Cloud, OnlyAUsableFlagIsKept) {
  OpenPlainScene();
  const TemporaryFolder host;
  // A file address lets a folder stand in for the flag server, so the test can change or remove
  // the picture between fetches.
  Settings::Current().flagUrl = "file://" + host.path().string();
  const std::filesystem::path picture = host.path() / "vn.png";
  const CountryCode country = ParseCountryCode("VN");

  Files::Write(picture, "no picture");
  EXPECT_EQ(FetchFlag(country), NationalAPI::GetIconDefault());
  // This is a valid picture but 5000 pixels wide, and it is turned down like the unreadable one.
  // Neither may be saved, or it would be served again later.
  Bitmap(5000, 1).SavePng(picture);
  EXPECT_EQ(FetchFlag(country), NationalAPI::GetIconDefault());
  EXPECT_FALSE(StreamingAssets::LoadDatas("NationalIcon", "VN"));

  // A damaged saved copy must not block the fetch: the good picture, 8 pixels wide, is loaded in
  // its place.
  StreamingAssets::SaveDatas("NationalIcon", "VN", "damaged");
  Bitmap(8, 6).SavePng(picture);
  EXPECT_FLOAT_EQ(FetchFlag(country).canvasSize().x, 8);
  // With the source gone, a width of 8 can come only from the copy kept by the fetch before.
  std::filesystem::remove(picture);
  EXPECT_FLOAT_EQ(FetchFlag(country).canvasSize().x, 8);
}

}  // namespace
}  // namespace tf
