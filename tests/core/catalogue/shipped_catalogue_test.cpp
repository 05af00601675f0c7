// What the code takes for granted about the records that ship. A slip in any of it silently turns a feature off.

#include "core/catalogue/data_fightboss.h"
#include "core/catalogue/drone_database.h"
#include "core/catalogue/equipment_database.h"
#include "core/catalogue/game_settings.h"
#include "core/catalogue/heroes.h"
#include "core/catalogue/map_database.h"
#include "core/catalogue/quests.h"
#include "core/catalogue/resources_data.h"
#include "core/catalogue/rewards.h"
#include "core/catalogue/talent_database.h"
#include "core/catalogue/vehicle_database.h"
#include "core/language/language_manager.h"
#include "core/util/enum_names.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using ShippedCatalogue = EngineTest;
using testing::IsEmpty;
using testing::Not;

TEST_F(ShippedCatalogue, EveryStageAndBossFightHasAllThatItNeeds) {
  // Bounds the loop from below: a catalogue with too few stages would otherwise pass with little
  // or nothing checked.
  ASSERT_GE(GameDatas::maxMap(), GameDatas::stageActivateArena);
  for (int stage = 1; stage <= GameDatas::maxMap(); ++stage) {
    SCOPED_TRACE(stage);
    EXPECT_TRUE(ResourcesData::GetMapDatabase(stage));
    EXPECT_TRUE(ResourcesData::GetDataSpawnEnemies(stage));
    // The reward is dereferenced just below, so a missing one has to end the test here. The two
    // lookups above are only tested for null, so a gap there still lets the rest of the stage be
    // checked.
    ASSERT_TRUE(ResourcesData::GetVictoryReward(stage));
    for (const GameLevel level : EnumValues<GameLevel>()) {
      EXPECT_THAT(ResourcesData::GetVictoryReward(stage)->GetGifts(level), Not(IsEmpty()));
    }
  }
  // Fights have to be listed in order of level, from 1, with no gap or repeat. The counter goes up
  // before each comparison, so levels 1, 3 would fail at the second fight, where 2 is expected.
  // The map lookup then uses the counted number.
  int level = 0;
  for (const DataFightboss* fight : ResourcesData::GetDataFightbosses()) {
    EXPECT_EQ(fight->level, ++level);
    EXPECT_TRUE(ResourcesData::GetMapDatabase(level));
    EXPECT_THAT(fight->GetGifts(), Not(IsEmpty()));
  }
}

TEST_F(ShippedCatalogue, OffersEveryTalentThatHasAWeaponOrAnEffect) {
  for (const TalentID id : EnumValues<TalentID>()) {
    SCOPED_TRACE(EnumName(id));
    const TalentDatabase* talent = ResourcesData::GetTalentDatabase(id);
    // Comparing the two conditions works both ways: it fails when a talent has lost its record,
    // and also when one of the two exempted ids gains one. Anyone who adds a record for cannon or
    // chainSaw has to change this line too.
    ASSERT_EQ(talent == nullptr, id == TalentID::cannon || id == TalentID::chainSaw);
    if (talent) EXPECT_EQ(talent->consume, id == TalentID::heal);
  }
}

TEST_F(ShippedCatalogue, ANewPlayerOwnsTheSelectedHeroAndNoTestSwitchIsOn) {
  // The test saves no choice of hero first, so this looks up the hero that heroSelected falls back
  // on.
  EXPECT_TRUE(ResourcesData::GetHeroDatabase(GameDatas::heroSelected())->unlocked());
  EXPECT_FALSE(GameSettings::OpenMap() || GameSettings::TestService() || GameSettings::TestButton() ||
               GameSettings::FastSpawnBoss() || GameSettings::Quick());
}

TEST_F(ShippedCatalogue, NoQuestWaitsOnACounterThatNothingRaises) {
  for (const QuestData* quest : ResourcesData::GetQuestDatas()) {
    // The cast gives null for quests of other kinds, so this fails as soon as one quest of this
    // type is in the catalogue, and prints its name.
    EXPECT_FALSE(dynamic_cast<const QuestUseItemData*>(quest)) << quest->name;
    // A login quest has to be claimable with no progress made by the test.
    if (dynamic_cast<const QuestLoginData*>(quest)) EXPECT_TRUE(quest->canClaim());
  }
}

TEST_F(ShippedCatalogue, EveryDescriptionIsFilledInEachLanguage) {
  std::vector<std::string> texts;
  for (const std::string& language : LanguageManager::Assets().Languages()) {
    // The language is shared state, so it is switched before any text of that round is built. The
    // texts of all languages gather in one list that is checked once at the end.
    LanguageManager::SetLanguage(language);
    for (const HeroDatabase* hero : ResourcesData::GetHeroDatabases()) {
      for (const int skill : {1, 2, 3}) texts.push_back(hero->GetDescribeSkill(skill));
    }
    for (const DroneDatabase* drone : ResourcesData::GetDroneDatabases()) {
      if (!drone->commingSoon()) texts.push_back(drone->describeSkill());
    }
    for (const VehicleDatabase* vehicle : ResourcesData::GetVehicleDatabases()) texts.push_back(vehicle->describe());
    for (const EquipmentDatabase* kind : ResourcesData::GetEquipmentDatabases()) {
      texts.push_back(kind->GetDescribes({}, true));
    }
  }
  // A placeholder such as {0} that was never filled in would leave its brace in the text, and a
  // description without a colour tag fails as well.
  EXPECT_THAT(texts, testing::Each(testing::AllOf(testing::HasSubstr("<color="), Not(testing::HasSubstr("{")))));
}

}  // namespace
}  // namespace tf
