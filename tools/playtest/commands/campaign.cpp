#include "core/catalogue/resources_data.h"
#include "core/save/game_datas.h"
#include "core/util/enum_names.h"
#include "menu/equipment/owned_item.h"
#include "menu/heroes/roster.h"
#include "platform/log.h"
#include "playtest/commands/play_options.h"
#include "playtest/player/campaign_player.h"

namespace tf {
namespace {

std::vector<std::string> WornItems() {
  std::vector<std::string> worn;
  for (const OwnedItem& item : OwnedItem::All()) {
    if (item.property().isPlaced()) {
      worn.push_back(fmt::format("{} {}", EnumName(item.database->equipmentID), item.property().rank));
    }
  }
  return worn;
}

class CampaignCommand : public Command {
  std::vector<Argument> Arguments() override {
    return options.With({
        {"--until-stage", &untilStage, "The stage that the map must offer"},
        {"--max-runs", &maxRuns, "The runs after which it gives up"},
    });
  }

  Report Run() override {
    Driver game(options.driver);
    const CampaignSummary campaign = CampaignPlayer(game).Play(untilStage, maxRuns);
    if (campaign.stage < untilStage) {
      Log::Error("the campaign reached only stage {} in {} runs", campaign.stage, campaign.runs);
    }
    options.Shoot(game, "end");
    const HeroDatabase& hero = Roster::Hero(GameDatas::heroSelected());
    return {
        {"stage", int64_t{campaign.stage}},
        {"runs", int64_t{campaign.runs}},
        {"gameMinutes", campaign.runSeconds / 60.0},
        {"runLog", campaign.log},
        {"heroLevel", int64_t{hero.level()}},
        {"heroSkills",
         fmt::format("{} {} {}", hero.GetLevelSkill(HeroDatabase::kDamageSkill),
                     hero.GetLevelSkill(HeroDatabase::kHpSkill), hero.GetLevelSkill(HeroDatabase::kMainSkill))},
        {"upgradeTrack", fmt::format("{}.{}", GameDatas::GetLevelGeneralUpgrade(), GameDatas::GetNodeGeneralUpgrade())},
        {"worn", WornItems()},
        {"gold", int64_t{GameDatas::Gold()}},
        {"gems", int64_t{GameDatas::Gem()}},
    };
  }

  PlayOptions options;
  int untilStage = 3;
  int maxRuns = 30;
};

PLAYTEST_COMMAND(CampaignCommand, "campaign", "Play the campaign from a new save through the menu, up to a stage");

}  // namespace
}  // namespace tf
