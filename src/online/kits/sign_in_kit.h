#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace tf {

struct LocalUser {
  bool authenticated = false;
  std::string id;
  std::string userName;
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
