#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/callback.h"

namespace tf {

/// A code that pays each player once.
struct GiftCode {
  struct Action {
    /// "gold" or "gem".
    std::string key;
    /// The amount in decimal.
    std::string value;
  };

  std::string codeId;
  std::vector<Action> actions;
  /// How many players may use it.
  int max = 0;
  /// Those who have, by user id.
  std::map<std::string, std::string> received;
};

/// There is no server: only the look-up of an empty code is ever answered.
class GiftCodeAPI {
 public:
  static constexpr std::string_view path = "GiftCode/";

  static void Get(const std::string& codeId, const Callback<void(const std::optional<GiftCode>&)>& complete) {
    if (codeId.empty()) complete(std::nullopt);
  }
  /// Records the player as a receiver.
  static void InsertId(const std::string& /*codeId*/, const std::string& /*id*/, const Callback<void(bool)>&) {}
  static void Push(const GiftCode&, const Callback<void(bool)>&) {}
};

}  // namespace tf
