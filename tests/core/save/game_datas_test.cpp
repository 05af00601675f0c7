/*
 * Checks the rules GameDatas applies on top of the raw saved values: levels from experience, quest
 * counters from gem changes, zones from stars, and defaults for what is missing or unknown. A
 * setter may do more than store its value, and a getter may correct what it finds and save it
 * again. The tests therefore write through one call, or straight through SavePrefs, and read back
 * through others.
 */
#include "core/save/game_datas.h"

#include "core/catalogue/game_settings.h"
#include "core/events/event_dispatcher.h"
#include "core/save/quest_value.h"
#include "core/save/save_prefs.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using SavedState = EngineTest;

TEST_F(SavedState, ExperienceBeyondTheNeedRaisesTheLevel) {
  // Experience given, then the level and remainder expected. A level is gained only above the
  // need: 400 stays at level 1, 401 pays 400 and keeps 1, and 1001 pays 400 and then 600, reaching
  // level 3 with 1 left.
  const std::array<int, 3> cases[] = {{400, 1, 400}, {401, 2, 1}, {1001, 3, 1}};
  for (const auto& [given, level, left] : cases) {
    // Clears the level and experience that the previous case saved.
    store.DeleteAll();
    GameDatas::SetPlayerExp(given);
    EXPECT_EQ(GameDatas::playerLevel(), level) << given;
    EXPECT_EQ(GameDatas::playerExp(), left) << given;
  }
}

TEST_F(SavedState, GemChangesCountForTheQuestsAndListenersSeeTheNewValue) {
  std::vector<int> seen;
  EventDispatcher::AddEvent(EventID::GemChanged,
                            {kNoOwner, [&](const std::any&) { seen.push_back(GameDatas::Gem()); }});
  // The steps are +100, -60, +50 and 0, so 150 are earned and 60 used. The last one changes
  // nothing, yet listeners are still told.
  for (const int gems : {100, 40, 90, 90}) GameDatas::SetGem(gems);
  EXPECT_THAT(seen, testing::ElementsAre(100, 40, 90, 90));
  EXPECT_EQ(QuestValue::countEarnCrystalQuest(), 150);
  EXPECT_EQ(QuestValue::countUseCrystal(), 60);
}

TEST_F(SavedState, ZonesOpenWithStars) {
  for (const int stage : {1, 2, 3, 20}) GameDatas::SetStarStage(stage, 2);
  EXPECT_TRUE(GameDatas::IsZoneUnlocked(2));
  EXPECT_FALSE(GameDatas::IsZoneUnlocked(3));
  EXPECT_EQ(GameDatas::GetStarRequire(7), 90);
  // Stage 5 is the last of zone 1 and stage 6 the first of zone 2.
  EXPECT_EQ(GameDatas::GetZoneOfStage(5), 1);
  EXPECT_EQ(GameDatas::GetZoneOfStage(6), 2);
  EXPECT_TRUE(GameDatas::ClaimedZone(1));
  EXPECT_FALSE(GameDatas::ClaimedZone(2));
}

TEST_F(SavedState, TheOpenMapSwitchChangesOnlyDefaults) {
  GameSettings::SetValue(true, false, false);
  GameDatas::SetStarStage(1, 1);
  EXPECT_EQ(GameDatas::StageCurrent(), 20);
  // Stage 1 keeps its saved single star, while the other 19 stages count 3 each by default: 1 + 57
  // = 58.
  EXPECT_EQ(GameDatas::stars(), 58);
}

TEST_F(SavedState, UnknownIdsReadAsTheDefault) {
  FakeDesktop desktop;
  desktop.region = "ax";
  for (const char* key : {"HeroSelected", "DroneSelected", "CountryCode"}) SavePrefs::SetInt(key, 250);
  EXPECT_EQ(GameDatas::heroSelected(), HeroID::hero1);
  EXPECT_EQ(GameDatas::droneSelected(), DroneID::none);
  // The country falls back on the device's region, so the result is 249 and not the saved 250.
  EXPECT_EQ(GameDatas::national(), CountryCode{249});

  // These ids exist but cannot be selected, so after they are set the getters still give the
  // defaults.
  GameDatas::SetHeroSelected(HeroID::none);
  GameDatas::SetDroneSelected(DroneID::comingSoon);
  EXPECT_EQ(GameDatas::heroSelected(), HeroID::hero1);
  EXPECT_EQ(GameDatas::droneSelected(), DroneID::none);
}

TEST_F(SavedState, ATargetLaterThanItsWriterWouldSaveNowIsSavedAgainAsThat) {
  // Holds the time still, so that latest stays exactly five hours ahead throughout the test.
  const FakeClock clock;
  const DateTime now = Clock::Now();
  const DateTime latest = now.AddHours(5);
  // Saved time, then the time expected back. A zero date and one long past are left alone, and
  // latest itself is still allowed. One second more is pulled back to latest, as is a date 76
  // years ahead.
  const std::pair<DateTime, DateTime> cases[] = {
      {{}, {}},
      {now.AddDays(-400), now.AddDays(-400)},
      {latest, latest},
      {latest.AddSeconds(1), latest},
      {now.AddDays(365 * 76), latest},
  };
  for (const auto& [saved, read] : cases) {
    GameDatas::SetTimeSave("Target", saved);
    EXPECT_EQ(GameDatas::GetTimeTarget("Target", latest), read) << saved.ToIso();
    // GetTimeTarget also writes its correction, so a plain read afterwards gives the same time.
    EXPECT_EQ(GameDatas::GetTimeSave("Target"), read) << saved.ToIso();
  }
}

}  // namespace
}  // namespace tf
