#include "core/boards/board_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/save/encoding_data.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "platform/store.h"
#include "playtest/player/profile.h"
#include "playtest/quiet_menu.h"
#include "support/game_test.h"

namespace tf {
namespace {

/// A save with every kind of entry in it, and each of its numbers set to one absurd value.
class DamagedValues : public GameTest, public testing::WithParamInterface<float> {
 protected:
  DamagedValues() {
    WriteProfile(SaveProfile::max);
    Store& store = Store::Current();
    for (const char* key :
         {"HeroSelected", "CountryCode", "PlayerLevel", "PlayerExp", "AncientCoin", "Graphic", "NodeGeneralUpgrade",
          "CountReborn", "DayClaimDailyGift1", "IndexAdsReward", "RankHerohero1", "LevelBossFightboss1",
          "CountKillEnemiesQuest", "VolumeMusic", "VolumeSound"}) {
      store.SetString(EncodingData::Encode(key), EncodingData::Encode(1.0F));
    }
    for (const auto& [key, value] : Store::Entries(store.entries())) {
      const bool isNumber = EncodingData::Decode(store.GetString(key)).has_value();
      if (isNumber) store.SetString(key, EncodingData::Encode(GetParam()));
    }
    for (const char* key : {"TimeTargetDailyGift", "TimeAdsReward", "Language", "ListEquipmentcore"}) {
      store.SetString(key, "[\"");
    }
    store.SetString("HeroesTeamhero1", R"([{"heroID":99,"slot":1},{"heroID":2,"slot":-7},{"heroID":3,"slot":1e9}])");
  }
};

TEST_P(DamagedValues, CrashNeitherTheMenuNorARun) {
  StartAt(std::string(kMenuScene));
  StepSeconds(1);

  // Damaged progress locks most of the menu, so that alone is put right.
  ReachStage(GameDatas::stageActivateArena + 1);
  StartInQuietMenu(*this);
  for (const char* button : {"ButtonShop", "ButtonHeroes", "ButtonVehicles", "ButtonUpgrades", "ButtonHome",
                             "ButtonQuests", "ButtonDailyGift", "ButtonLadder", "ButtonSettings", "ButtonFightboss"}) {
    Tap(button);
    Step(5);
    Board_UIs::Instance->CloseBoard();
  }

  // Not the campaign's first stage, whose first lesson would freeze the run at three seconds.
  for (const GameMode mode : {GameMode::normal, GameMode::fightboss}) {
    GameSetup::Current() = {
        .stageSelected = 2, .gameMode = mode, .levelBossFightboss = GameDatas::GetLevelBossFightboss(2)};
    StartAt(std::string(kPlayScene));
    StepSeconds(10);
  }
}

INSTANTIATE_TEST_SUITE_P(Extremes, DamagedValues, testing::Values(0.0F, -5.0F, 1e30F, -1e30F));

}  // namespace
}  // namespace tf
