#pragma once

#include <boost/describe.hpp>
#include <map>

#include "online/profile/profile.h"

namespace tf {

BOOST_DEFINE_ENUM_CLASS(LeaderboardID, stageUnlocked)

/// The board of whole profiles. There is no server: it never answers.
class LeaderboardAPI {
 public:
  static constexpr std::string_view path = Profile::dataPath;

  static void LoadDatas(LeaderboardID, const Callback<void(const std::map<std::string, Profile>&)>&) {}
};

/// The list of banned players. There is no server: it never answers.
class AccountAPI {
 public:
  static constexpr std::string_view path = "PlayerBanned/";

  static void Ban(const std::string& /*id*/) {}
  static void IsBanned(const std::string& /*id*/, const Callback<void(bool)>&) {}
  static void GetListBanned(const Callback<void(const std::vector<std::string>&)>&) {}
};

}  // namespace tf
