#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/render/draw_list.h"
#include "playtest/driver.h"
#include "playtest/player/run_player.h"

namespace tf {

/// Uses the game as nobody sensible would: taps, drags, types, winds the clock and quits at random. It prefers the
/// buttons that it has tried least, and lets the bot play between its whims, so that it gets deep into menus and runs.
/// A screen that it cannot leave and a balance below zero are logged errors.
class Monkey {
 public:
  /// How long one screen may stay up.
  static constexpr int64_t kScreenFrames = int64_t{5} * 60 * Time::kFramesPerSecond;
  /// How long it stays in a scene before it only looks for the way out, and how long it then looks.
  static constexpr int64_t kVisitFrames = int64_t{12} * 60 * Time::kFramesPerSecond;

  Monkey(Driver& game, uint32_t seed) : game(game), chance(seed) {}

  /// Does one thing, and steps some frames.
  void TakeTurn();

  /// The scene and the boards and popups that are up in it.
  static std::string CurrentScreen();

  int64_t frames() const { return framesOfPastLaunches + Time::Frame(); }
  const std::set<std::string>& boardsSeen() const { return boards; }
  int buttonsTapped() const { return Count(taps); }
  int sceneVisits() const { return visits; }

 private:
  void FollowWhim();
  void TapButton();
  void TapTwoButtonsAtOnce();
  void TapButtonTwice();
  void TapAnywhere();
  void Drag();
  void TurnWheel();
  void PressKey();
  void TypeText();
  void LoseFocus();
  void Minimise();
  void WindClock();
  void Relaunch();
  void Draw();

  void Observe();
  void BeginVisit();
  bool WantsToLeave() const { return frames() - visitBegan > kVisitFrames; }
  std::optional<Vec2> ChooseButton();

  int Below(size_t limit) { return static_cast<int>(chance() % limit); }
  const auto& OneOf(const auto& choices) { return choices[Below(std::size(choices))]; }
  template <class Choices>
  const auto& OneByWeight(const Choices& choices) {
    int total = 0;
    for (const auto& choice : choices) total += choice.weight;
    int roll = Below(total);
    return *std::ranges::find_if(choices, [&roll](const auto& choice) { return (roll -= choice.weight) < 0; });
  }
  Vec2 AnyPoint() { return {Below(kCanvasWidth), Below(kCanvasHeight)}; }

  Driver& game;
  /// Its own, so that its choices leave the game's dice alone.
  std::mt19937 chance;
  std::optional<RunPlayer> bot;
  int turnsPerWhim = 1;
  DrawList drawing;

  /// By the button's path.
  std::map<std::string, int> taps;
  std::string lastButton;
  std::set<std::string> boards;
  std::string screen;
  int64_t screenBegan = 0;
  /// Goes with the scene, and so tells of a reload too.
  Ref<SceneObject> sceneMark;
  int64_t visitBegan = 0;
  int visits = 0;
  int64_t framesOfPastLaunches = 0;
};

}  // namespace tf
