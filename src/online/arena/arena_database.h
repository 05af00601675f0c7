#pragma once

#include <memory>
#include <optional>

#include "engine/scene/callback.h"
#include "engine/scene/global.h"
#include "online/arena/arena.h"

namespace tf {

/// The single reads and writes of the arena's records. The game has no server, so each of these returns at once and
/// never answers. A subclass that has one answers on the main thread: with none or false for a failure.
class ArenaDatabase {
 public:
  using Done = Callback<void(bool)>;
  template <class T>
  using Answer = Callback<void(const std::optional<T>&)>;

  static std::unique_ptr<ArenaDatabase>& Current() { return Global<Slot>().database; }

  virtual ~ArenaDatabase() = default;

  /// Whether the arena is open.
  virtual void CheckServer(Done) {}

  /// A player who is new has the record's defaults.
  virtual void GetPlayerData(const std::string& /*id*/, Answer<Arena::PlayerData>) {}
  virtual void PushPlayerData(const std::string& /*id*/, int /*rank*/, int /*room*/, Done) {}

  virtual void GetRankInfo(int /*rank*/, Answer<Arena::RankData::Info>) {}
  virtual void GetRoom(int /*rank*/, int /*room*/, Answer<ArenaRoom>) {}
  virtual void GetRoomInfo(int /*rank*/, int /*room*/, Answer<ArenaRoom::Info>) {}
  /// The room is created now, on the stage of GameSetup, and becomes the rank's `lastRoom`.
  virtual void CreateRoom(int /*rank*/, int /*room*/, Done) {}
  virtual void DeactivateRoom(int /*rank*/, int /*room*/, Done) {}

  virtual void PushResult(int /*rank*/, int /*room*/, const std::map<std::string, ArenaResult>&, Done) {}
  virtual void GetResult(const std::string& /*id*/, int /*rank*/, int /*room*/, Answer<ArenaResult>) {}
  virtual void DeleteResult(const std::string& /*id*/, int /*rank*/, int /*room*/, Done) {}

  /// It replaces the player's stored run only when it is better: the board posts a one-second run at every opening.
  virtual void PostData(const ArenaRun&, int /*rank*/, int /*room*/, Done) {}
  virtual void GetData(const std::string& /*id*/, int /*rank*/, int /*room*/, Answer<ArenaRun>) {}
  /// Removes the room's runs and keeps its results.
  virtual void DeleteDatas(int /*rank*/, int /*room*/, Done) {}

 private:
  struct Slot {
    std::unique_ptr<ArenaDatabase> database = std::make_unique<ArenaDatabase>();
  };
};

}  // namespace tf
