#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/driver.h"

namespace tf {

/// The Driver of one gallery scenario, on a fresh save.
class Photographer : public Driver {
 public:
  using Scenario = std::function<void(Photographer& game)>;
  using OnShot = std::function<void(Photographer&, const std::string& label)>;

  Photographer(DriverOptions options, OnShot onShot) : Driver(std::move(options)), onShot(std::move(onShot)) {}

  /// Saves the screen under the scenario's name and the label. A text that does not fit its box is an error.
  void Shoot(const std::string& label = {}) { onShot(*this, label); }
  void TapAndShoot(std::string_view control, const std::string& label = {}, float seconds = 1) {
    Tap(control);
    StepSeconds(seconds);
    Shoot(label);
  }

  /// By name, which begins with the area: "menu/shop".
  static std::map<std::string, Scenario>& Scenarios() {
    static std::map<std::string, Scenario> scenarios;
    return scenarios;
  }
  /// For a family of scenarios made in a loop; SCENARIO adds a single one.
  static bool Add(std::string name, Scenario scenario) {
    return Scenarios().emplace(std::move(name), std::move(scenario)).second;
  }

 private:
  OnShot onShot;
};

/// `SCENARIO("menu/shop") { game.StartAt("GameMenu"); game.Tap("shop"); game.Shoot(); }`
#define SCENARIO(name) TF_SCENARIO(name, __LINE__)
#define TF_SCENARIO(name, line) TF_SCENARIO_AT(name, line)
#define TF_SCENARIO_AT(name, line)                                             \
  static void Scenario##line(Photographer& game);                              \
  static const bool kScenario##line = Photographer::Add(name, Scenario##line); \
  static void Scenario##line(Photographer& game)

}  // namespace tf
