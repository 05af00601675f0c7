/*
 * Two commands repeat something for a long time and sample the resident memory on the way. The
 * soak sets the hero's isUnDead flag, plays the endless mode with a bot, and takes its samples
 * inside the player's onTurn callback. The other command alternates between the menu and the play
 * scene, times each change, and samples after every tenth. Both print their samples in order in
 * one string, so growth shows from left to right.
 */
#include <map>

#include "core/catalogue/game_setup.h"
#include "core/pools/object_pooled.h"
#include "core/scenes/loading_manager.h"
#include "engine/scene/world.h"
#include "play/heroes/hero_take_damage.h"
#include "play/run/game_play_load_character.h"
#include "playtest/commands/play_options.h"
#include "playtest/meters.h"
#include "playtest/player/profile.h"
#include "playtest/player/run_player.h"

namespace tf {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesBetweenReadings = 5;
constexpr int kSwitchesBetweenReadings = 10;
constexpr float kSecondsInEachScene = 5;
constexpr size_t kLargestPoolsShown = 8;

/// Pooled copies count too, active or not: the memory grows with them.
int CountObjects(const std::vector<SceneObject*>& objects) {
  // This level is counted first and the recursion adds what lies beneath. A root with two
  // children, one of which has a child of its own, gives 1 + 2 + 1 = 4.
  int count = Count(objects);
  for (const SceneObject* object : objects) count += CountObjects(object->Children());
  return count;
}

/// The objects that lie idle in the pools, by template, with the copies' children.
std::map<std::string, int> IdleObjects() {
  std::map<std::string, int> idle;
  for (const ObjectPooled* mark : World::FindAll<ObjectPooled>(Inactive::include)) {
    const SceneObject& copy = mark->Object();
    // The copy's own flag decides, so a copy that is merely hidden by an inactive parent does not
    // count as idle. The 1 is the copy itself, and copies of the same name add up under one key.
    if (!copy.IsActiveSelf()) idle[copy.name] += 1 + CountObjects(copy.Children());
  }
  return idle;
}

int Total(const std::map<std::string, int>& counts) {
  int total = 0;
  for (const auto& [name, count] : counts) total += count;
  return total;
}

/// "death_ice 1590, droplet 846, ...": the largest first.
std::string Largest(const std::map<std::string, int>& counts, size_t most) {
  std::vector<std::pair<int, std::string>> sorted;
  sorted.reserve(counts.size());
  for (const auto& [name, count] : counts) sorted.emplace_back(count, name);
  // Pairs compare by count and then by name, so equal counts come out in reverse alphabetical
  // order.
  std::ranges::sort(sorted, std::greater<>());
  // Without the minimum, a list shorter than the limit would be padded with empty entries.
  sorted.resize(std::min(sorted.size(), most));
  std::vector<std::string> listed;
  listed.reserve(sorted.size());
  for (const auto& [count, name] : sorted) listed.push_back(fmt::format("{} {}", name, count));
  return fmt::format("{}", fmt::join(listed, ", "));
}

std::string Listed(const std::vector<double>& readings) { return fmt::format("{:.1f}", fmt::join(readings, " ")); }

class SoakCommand : public Command {
  std::vector<Argument> Arguments() override {
    return options.With({{"--minutes", &minutes, "How long to play, in game time"}});
  }

  Report Run() override {
    Driver game(options.driver);
    WriteProfile(SaveProfile::max);
    GameSetup::Current().gameMode = GameMode::endless;
    game.StartAt(std::string(kPlayScene));
    // The play scene has to be loaded by now, since the current hero is dereferenced at once.
    GamePlay_LoadCharacter::CurrentHero()->Get<Hero_TakeDamage>()->isUnDead = true;

    std::vector<double> readings;
    std::vector<int> objects;
    std::vector<int> idle;
    std::map<std::string, int> idleByTemplate;
    RunPlayer player(game, PlayerKind::bot);
    player.onTurn = [&](const RunSummary& sofar) {
      // The next reading falls due at (readings so far + 1) * 300 seconds: the first at 300, the
      // second at 600. A turn takes at most one reading, so after a turn that passes two marks the
      // second is made up on the next turn.
      if (sofar.seconds < (Count(readings) + 1) * kMinutesBetweenReadings * kSecondsPerMinute) return;
      readings.push_back(ResidentMb());
      objects.push_back(CountObjects(World::Roots()));
      // Overwritten at each reading, so the largest pools in the report are those of the last one.
      // A run that ends before five minutes reports none.
      idleByTemplate = IdleObjects();
      idle.push_back(Total(idleByTemplate));
      options.Shoot(game, fmt::format("{:04}", sofar.seconds));
    };
    const RunSummary run = player.Play(minutes * kSecondsPerMinute);
    return {
        {"seconds", int64_t{run.seconds}},
        {"kills", int64_t{run.kills}},
        {"peakEnemies", int64_t{run.peakEnemies}},
        {"rssMbEveryFiveMinutes", Listed(readings)},
        {"objectsEveryFiveMinutes", fmt::format("{}", fmt::join(objects, " "))},
        {"idleInPoolsEveryFiveMinutes", fmt::format("{}", fmt::join(idle, " "))},
        {"largestIdlePools", Largest(idleByTemplate, kLargestPoolsShown)},
        {"peakRssMb", PeakResidentMb()},
    };
  }

  PlayOptions options;
  int minutes = 30;
};

class SwitchesCommand : public Command {
  std::vector<Argument> Arguments() override {
    return options.With({
        {"--count", &count, "How many switches"},
        {"--draw", &draw, "Count the new scene's first drawing as part of each switch"},
    });
  }

  Report Run() override {
    Driver game(options.driver);
    WriteProfile(SaveProfile::max);
    GameSetup::Current().stageSelected = 2;
    game.Start();
    // The display is created by the first capture. Doing that here keeps its cost out of the first
    // timed switch.
    if (draw) game.Capture();

    std::vector<double> switchMs;
    std::vector<double> readings;
    for (int i = 1; i <= count; ++i) {
      const Stopwatch watch;
      // Odd turns go to the menu and even ones back to the play scene. StartAt also steps one
      // frame, so the time covers the load and that frame.
      game.StartAt(std::string(i % 2 == 1 ? kMenuScene : kPlayScene));
      if (draw) game.Capture();
      switchMs.push_back(watch.WallMs());
      // Each scene then runs for a while outside the stopwatch, so the memory is read from a scene
      // that has been played and not just loaded.
      game.StepSeconds(kSecondsInEachScene);
      if (i % kSwitchesBetweenReadings == 0) readings.push_back(ResidentMb());
    }
    // A count of zero leaves nothing to index below.
    if (switchMs.empty()) return {};
    std::ranges::sort(switchMs);
    // For an even number of switches the median is the upper of the two middle values: with 50 it
    // is index 25 of the sorted times.
    return {
        {"switchMsMedian", switchMs[switchMs.size() / 2]},
        {"switchMsWorst", switchMs.back()},
        {"rssMbEveryTenSwitches", Listed(readings)},
        {"peakRssMb", PeakResidentMb()},
    };
  }

  PlayOptions options;
  int count = 50;
  bool draw = false;
};

PLAYTEST_COMMAND(SoakCommand, "soak", "Watch the memory while an undying hero plays the endless mode");
PLAYTEST_COMMAND(SwitchesCommand, "switches", "Time the switches between the menu and a run, and watch the memory");

}  // namespace
}  // namespace tf
