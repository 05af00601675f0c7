/*
 * Measures what a frame costs with a large crowd around a hero whose isUnDead flag is set.
 * TimeRound sets up the field and times each frame's logic through TimeFrame, and with a window
 * also its drawing through TimeShowing. Run can repeat the round on a wiped save and keeps the
 * best time of each frame, which only makes sense because the seed is the same each time. The cost
 * of drawing a still scene is measured separately after the rounds.
 */
#include <numeric>

#include "core/catalogue/talent_database.h"
#include "engine/math/random.h"
#include "platform/store.h"
#include "play/combat/base_data.h"
#include "play/heroes/hero_take_damage.h"
#include "play/run/game_play_data.h"
#include "play/run/game_play_load_character.h"
#include "play/run/game_play_spawn_enemies.h"
#include "playtest/commands/play_options.h"
#include "playtest/meters.h"
#include "playtest/quiet_field.h"

namespace tf {
namespace {

constexpr int kFrames = 1500;
constexpr int kDrawings = 30;
constexpr int kTopTalentLevel = 6;
constexpr float kAreaPerEnemy = 1.2F;
constexpr float kGoldenAngle = 137.50777F;
constexpr std::array kWeapons = {TalentID::raphenAttack, TalentID::sawBlade,  TalentID::magnetic,
                                 TalentID::lightning,    TalentID::oilBottle, TalentID::drillShot};
constexpr std::array kChasers = {"enemies/beetle", "enemies/ant", "enemies/spider", "enemies/grub"};

/// The i-th point of a spiral that gives each point the same area.
Vec2 Spiral(int i) {
  // Starting at 4 leaves room for the hero in the middle: the first enemy stands sqrt(4 * 1.2 /
  // pi), about 1.24 units, away from the centre.
  const auto turn = static_cast<float>(i + 4);
  // The circle through point n has the area n * kAreaPerEnemy, so the crowd is equally dense
  // everywhere. With 1000 enemies it reaches out to about 19.6 units.
  return Direction(turn * kGoldenAngle) * std::sqrt(turn * kAreaPerEnemy / kPi);
}

double Mean(const std::vector<double>& values) { return std::reduce(values.begin(), values.end()) / Count(values); }

// Works on a copy, so the caller's times stay in the order of their frames. Of 1500 values it
// takes index 1485, the fifteenth largest. The list must not be empty.
double Percentile99(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() * 99 / 100];
}

class HordeCommand : public Command {
  std::vector<Argument> Arguments() override {
    return options.With({
        {"--enemies", &enemies, "How many chasers are kept alive"},
        {"--rounds", &rounds, "Play the same frames this often and keep each one's best time, on a busy machine"},
        {"--draw", &options.driver.window,
         "Also draw every frame in a window, with no cap on the frame rate, and time the drawing"},
    });
  }

  Report Run() override {
    Driver game(options.driver);
    std::vector<double> frameMs = TimeRound(game);
    for (int round = 1; round < rounds; ++round) {
      // The store is wiped before the game opens again, so that nothing saved in the last round
      // changes the next one and frame n stays comparable across rounds.
      Store::Current().DeleteAll();
      game.Relaunch();
      // Compares frame by frame: if frame 7 took 5.0 ms in one round and 4.2 in the next, 4.2
      // stays. A disturbance therefore has to hit the same frame in each round to show.
      std::ranges::transform(frameMs, TimeRound(game), frameMs.begin(), std::ranges::min);
    }
    // Read before the capture below, so without a window the peak leaves out the memory that
    // drawing needs.
    const double peakRssMb = PeakResidentMb();

    // The first drawing loads the atlas pages.
    game.Capture();
    options.Shoot(game, "horde");
    const Stopwatch drawing;
    for (int i = 0; i < kDrawings; ++i) game.Capture();
    Report report = {
        {"enemies", int64_t{enemies}},
        {"kills", int64_t{GamePlay_Data::CountEnemiesKilled()}},
        {"frameMsMean", Mean(frameMs)},
        {"frameMsP99", Percentile99(frameMs)},
        {"drawCalls", int64_t{game.drawCalls()}},
        {"drawMs", drawing.WallMs() / kDrawings},
        {"drawProcessorMs", drawing.ProcessorMs() / kDrawings},
        {"peakRssMb", peakRssMb},
    };
    // Times of shown frames exist only with a window. The rate counts logic and drawing together:
    // 1500 frames in 30,000 ms give 50 a second.
    if (!showMs.empty()) {
      report["fps"] = 1000.0 * Count(showMs) / showingWallMs;
      report["drawMsMean"] = Mean(showMs);
    }
    return report;
  }

  std::vector<double> TimeRound(Driver& game) {
    StartQuietField(game);
    SceneObject& hero = *GamePlay_LoadCharacter::CurrentHero();
    hero.Get<Hero_TakeDamage>()->isUnDead = true;
    // A level-up would pause the game.
    GamePlay_Data::Instance->onLevelChanged.Clear();
    // Each call adds the talent once more, so six calls per weapon bring it to kTopTalentLevel.
    for (const TalentID weapon : kWeapons) {
      for (int level = 0; level < kTopTalentLevel; ++level) GamePlay_Data::AddTalent(weapon);
    }
    for (int i = 0; i < enemies; ++i) PlaceOnField(Random::Pick(kChasers), Spiral(i));
    // The first drawing loads the atlas pages, which a launch does behind the curtain.
    if (options.driver.window) game.Show();

    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    const Stopwatch wall;
    for (int frame = 0; frame < kFrames; ++frame) {
      frameMs.push_back(TimeFrame(game, hero));
      if (options.driver.window) TimeShowing(game);
    }
    // Added up over the rounds, just as showMs keeps growing, so that the frame count and the time
    // in the frame rate cover the same frames.
    showingWallMs += wall.WallMs();
    return frameMs;
  }

  // In wall time, since the software renderer draws on threads of its own.
  void TimeShowing(Driver& game) {
    const Stopwatch watch;
    game.Show();
    showMs.push_back(watch.WallMs());
  }

  // Replacing the fallen is part of the frame, as it is the spawner's work in a run.
  double TimeFrame(Driver& game, const SceneObject& hero) const {
    const Stopwatch watch;
    // Counts who is still active and fills up to the wanted number, so each frame is timed with a
    // full crowd.
    for (int i = Count(GamePlay_SpawnEnemies::Instance->enemiesActivate); i < enemies; ++i) {
      // Newcomers appear at a random angle on the rim of the original spiral, but measured from
      // where the hero stands now.
      PlaceOnField(Random::Pick(kChasers), hero.Position() + Direction(Random::Angle()) * Length(Spiral(enemies)));
    }
    game.Step();
    // Processor time and not wall time, so that waiting for other programs on the machine counts
    // less.
    return watch.ProcessorMs();
  }

  PlayOptions options;
  int enemies = 1000;
  int rounds = 1;
  std::vector<double> showMs;
  /// Of the frames of all rounds, logic and drawing.
  double showingWallMs = 0;
};

PLAYTEST_COMMAND(HordeCommand, "horde", "Time the play scene with a crowd round an undying hero");

}  // namespace
}  // namespace tf
