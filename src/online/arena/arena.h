#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/save/country_code.h"
#include "core/save/ids.h"
#include "platform/clock.h"

namespace tf {

/// The arena's tree in the cloud database: players of one rank compete in rooms, each open for one period.
struct Arena {
  static constexpr int kNoRoom = -1;
  static constexpr int kDefaultHours = 24;

  /// Where one player stands.
  struct PlayerData {
    std::string id;
    int rank = 1;
    int room = kNoRoom;
  };

  struct RankData {
    struct Info {
      /// The number of the newest room.
      int lastRoom = 0;
      /// A room's period in hours.
      int duration = kDefaultHours;
    };

    struct Room {
      struct Info {
        /// The stage that is played.
        int map = 0;
        std::string timeCreatedJson;

        /// In UTC; the zero date when the text is unreadable.
        DateTime timeCreated() const;
        void SetTimeCreated(DateTime value);
      };

      /// One run.
      struct PlayerData {
        /// The local player with the selected hero, and nothing achieved yet.
        static PlayerData GetMine();

        /// Negative when this run is the worse: the shorter, or as long with fewer kills.
        int CompareTo(const PlayerData& other) const;

        std::string id;
        std::string playerName;
        int playerLevel = 0;
        CountryCode countryCode = CountryCode::none;
        HeroID heroSelected = HeroID::none;
        DroneID droneSelected = DroneID::none;
        TimeSpan time;
        int countKilled = 0;
        int goldCollected = 0;
      };

      /// How a player did in a closed room.
      struct ResultData {
        std::string id;
        /// The room's rank.
        int rank = 0;
        /// The place, from 1.
        int top = 0;
        int rankPlus = 0;
      };

      /// Open, and not full.
      bool avaiable() const;
      /// The runs, best first.
      std::vector<PlayerData> Standing() const;

      Info info;
      /// Both by player id.
      std::map<std::string, PlayerData> playerDatas;
      std::map<std::string, ResultData> resultDatas;
      /// False once it has been closed.
      bool activate = true;
    };

    Info info;
    /// By the room's number in decimal.
    std::map<std::string, Room> rooms;
  };

  /// By player id.
  std::map<std::string, PlayerData> playerDatas;
  /// By the rank in decimal.
  std::map<std::string, RankData> rankDatas;
};

using ArenaRoom = Arena::RankData::Room;
using ArenaRun = ArenaRoom::PlayerData;
using ArenaResult = ArenaRoom::ResultData;

}  // namespace tf
