#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace tf {

enum class UserState { online, onlineAndAway, onlineAndBusy, offline, playing };

/// What the social service knows of the player.
struct LocalUser {
  bool authenticated = false;
  std::string id;
  std::string userName;
  bool underage = false;
  bool isFriend = false;
  UserState state = UserState::online;
};

/// The platform's social service.
class SignInKit {
 public:
  virtual ~SignInKit() = default;

  virtual void Authenticate(Callback<void(bool)> done) = 0;
  virtual LocalUser User() const = 0;
  virtual void ReportScore(const std::string& leaderboard, int score, Callback<void(bool)> done) = 0;
  virtual void ShowLeaderboards() = 0;
};

}  // namespace tf
