/*
 * Plays a single run with the chosen mode, stage, difficulty, hero and player, and reports how it
 * went. The save and the setup are written after the driver has opened the game and before the
 * play scene loads. While the run goes on, the onTurn callback takes pictures at fixed intervals
 * and keeps track of the atlas pages in use.
 */
#include "core/catalogue/game_setup.h"
#include "core/scenes/loading_manager.h"
#include "playtest/commands/play_options.h"
#include "playtest/drawn_atlas.h"
#include "playtest/player/profile.h"
#include "playtest/player/run_player.h"

namespace tf {
namespace {

constexpr int kSecondsBetweenShots = 15;

class RunCommand : public Command {
  std::vector<Argument> Arguments() override {
    return options.With({
        mode.AsArgument("--mode", "The kind of run"),
        {"--stage", &stage, "The stage, or the boss fight"},
        level.AsArgument("--level", "The difficulty"),
        hero.AsArgument("--hero", "Who fights"),
        profile.AsArgument("--profile", "What the save owns"),
        player.AsArgument("--player", "Who plays"),
        {"--max-seconds", &maxSeconds, "The game time after which the run counts as a timeout"},
    });
  }

  Report Run() override {
    Driver game(options.driver);
    WriteProfile(profile.value(), hero.value());
    // Replaces the whole setup, so nothing of an earlier choice is left in it.
    GameSetup::Current() = {stage, level.value(), mode.value(), 1, hero.value()};
    game.StartAt(std::string(kPlayScene));

    RunPlayer runPlayer(game, player.value());
    std::size_t mostPages = 0;
    std::set<int> allPages;
    // The two counters live inside the callback and keep their values from turn to turn, which is
    // why it is mutable. Starting looked at -1 lets second 0 count as new.
    runPlayer.onTurn = [&, due = 0, looked = -1](const RunSummary& sofar) mutable {
      // Several turns can fall within one second of the game. The walk over the whole scene is
      // done for the first of them only.
      if (sofar.seconds > looked) {
        const DrawnAtlas drawn = DrawnFromAtlas();
        // The largest number of pages in one look and the union of all looks differ: two looks
        // with 5 different pages each give 5 and 10.
        mostPages = std::max(mostPages, drawn.pages.size());
        allPages.insert(drawn.pages.begin(), drawn.pages.end());
        looked = sofar.seconds;
      }
      // Pictures fall due at 0, 15, 30 and so on, and are named after the due time, not the actual
      // one. If a turn jumps from 14 to 31, it takes 0015 and the next turn takes 0030.
      if (sofar.seconds < due) return;
      options.Shoot(game, fmt::format("{:04}", due));
      due += kSecondsBetweenShots;
    };
    const RunSummary run = runPlayer.Play(maxSeconds);
    // Two more seconds of game time pass so that the last picture shows what follows the end of
    // the run. The figures in the report were settled before.
    game.StepSeconds(2);
    options.Shoot(game, "end");
    return {
        {"outcome", EnumName(run.outcome)},
        {"seconds", int64_t{run.seconds}},
        {"level", int64_t{run.level}},
        {"kills", int64_t{run.kills}},
        {"gold", int64_t{run.gold}},
        {"bosses", int64_t{Count(run.bossSeconds)}},
        {"bossSeconds", fmt::format("{}", fmt::join(run.bossSeconds, " "))},
        {"firstLevelUpSeconds", int64_t{run.firstLevelUpSeconds}},
        {"lowestHealth", int64_t{run.lowestHealth}},
        {"peakEnemies", int64_t{run.peakEnemies}},
        {"stateHash", fmt::format("{:016x}", run.stateHash)},
        {"atlasPagesMost", int64_t(mostPages)},
        {"atlasPagesAll", int64_t(allPages.size())},
    };
  }

  PlayOptions options;
  Choice<GameMode> mode{GameMode::normal};
  int stage = 1;
  Choice<GameLevel> level{GameLevel::normal};
  Choice<HeroID> hero{HeroID::hero1};
  Choice<SaveProfile> profile{SaveProfile::fresh};
  Choice<PlayerKind> player{PlayerKind::bot};
  int maxSeconds = 1800;
};

PLAYTEST_COMMAND(RunCommand, "run", "Play one run with a scripted player");

}  // namespace
}  // namespace tf
