#pragma once

#include "online/arena/arena_database.h"

namespace tf {

/// The arena as the game uses it: chains of the ArenaDatabase's operations, each ended by its first failure. Signed
/// out, a chain gives its failure at once; signed in, it waits for the database, which as shipped never answers.
class ArenaAPI {
 public:
  using Done = ArenaDatabase::Done;

  /// As made, it is the answer for a failure.
  struct RoomCurrent {
    int rank = 1;
    int room = Arena::kNoRoom;
    int duration = Arena::kDefaultHours;
    std::optional<ArenaRoom> data;
  };

  static constexpr std::string_view root = "ArenaVer3/";

  static std::string id();

  static void CheckServer(Done callback);
  static void GetPlayerData(const std::string& id, ArenaDatabase::Answer<Arena::PlayerData> callback);

  /// Posts a run under the user's id. A player without a room joins the newest of their rank, or opens the next.
  static void PostData(ArenaRun& data, const Done& callback);
  static void GetRoomCurrent(const Callback<void(const RoomCurrent&)>& callback);
  /// Closes the player's room and writes everybody's result, once its period and the summary hour are over.
  static void CaculateAndCleanCurrentRoom(const Done& callback);
  /// Moves the player out of a closed room and hands out the result, which is therefore had only once.
  static void CaculateRewardAndRank(const ArenaDatabase::Answer<ArenaResult>& callback);

  /// The name of the nearest rank that exists.
  static std::string GetRankTex(int rank);
  static void CancelAllProcess();
};

}  // namespace tf
