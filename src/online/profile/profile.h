#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/country_code.h"
#include "core/save/ids.h"
#include "engine/scene/callback.h"

namespace tf {

/// What a player shows to others.
struct Profile {
  static constexpr std::string_view dataPath = "Profile/";

  /// The local player's, from the save.
  static Profile GetMine();

  /// There is no server: these never answer.
  static void GetProfile(const std::string& /*id*/, const Callback<void(const std::optional<Profile>&)>&) {}
  static void PushProfile(const Profile&, const Callback<void(bool)>&) {}
  void Push(const Callback<void(bool)>& callback) const { PushProfile(*this, callback); }

  std::string playerName;
  /// The platform's user id.
  std::string id;
  int level = 0;
  /// The way to the next level, from 0 to 1.
  float expRatio = 0;
  CountryCode national = CountryCode::none;
  int stageUnlocked = 0;
  int starCollected = 0;
  int goldCollected = 0;
  int gemCollected = 0;
  /// The unlocked ones, with their levels.
  std::vector<std::pair<HeroID, int>> heroes;
  std::vector<std::pair<DroneID, int>> drone;
};

}  // namespace tf
