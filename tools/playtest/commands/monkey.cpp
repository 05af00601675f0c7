/*
 * Lets a random player loose on the game from a chosen save until it has used up its frames or an
 * error is logged. The log's error count is the stop signal, so an error that is logged before the
 * first turn ends the run without one. The report tells how much of the game was reached.
 */
#include "playtest/player/monkey.h"

#include "platform/log.h"
#include "playtest/commands/play_options.h"
#include "playtest/player/profile.h"

namespace tf {
namespace {

class MonkeyCommand : public Command {
  std::vector<Argument> Arguments() override {
    return options.With({
        {"--frames", &frames, "How long to go on"},
        profile.AsArgument("--profile", "What the save owns at first"),
    });
  }

  Report Run() override {
    Driver game(options.driver);
    WriteProfile(profile.value());
    game.Start();
    // The monkey shares the driver's seed, so one option decides both its choices and the game's
    // own chance.
    Monkey monkey(game, options.driver.seed);
    while (monkey.frames() < frames && Log::ErrorCount() == 0) monkey.TakeTurn();
    // Taken right after the loop, so when an error ended it the picture shows the screen it left
    // behind.
    options.Shoot(game, "end");
    return {
        {"frames", monkey.frames()},
        {"boardsSeen", std::vector(monkey.boardsSeen().begin(), monkey.boardsSeen().end())},
        {"buttonsTapped", int64_t{monkey.buttonsTapped()}},
        {"sceneVisits", int64_t{monkey.sceneVisits()}},
        {"lastScreen", Monkey::CurrentScreen()},
    };
  }

  PlayOptions options;
  int frames = 100'000;
  Choice<SaveProfile> profile{SaveProfile::fresh};
};

PLAYTEST_COMMAND(MonkeyCommand, "monkey", "Tap, drag and type at random through all scenes, up to the first error");

}  // namespace
}  // namespace tf
