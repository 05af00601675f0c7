/*
 * Holds the arena's records in one tree in memory, which tests can also read and fill directly
 * through Rank and Room. Reads go through Give and changes through Write; both compare the
 * operation's name with `failing` and call back before they return. A failed read answers with
 * nothing, and a failed write leaves the tree as it was.
 */
#pragma once

#include <string>

#include "online/arena/arena_database.h"

namespace tf {

/// An arena database that answers at once from memory, and fails the one operation named in `failing`.
struct MemoryArena : ArenaDatabase {
  static MemoryArena& Install() {
    // Current owns the arena, so the returned reference ends when another is installed.
    Current() = std::make_unique<MemoryArena>();
    return static_cast<MemoryArena&>(*Current());
  }

  // Looking up a missing rank creates an empty one, and Room does the same for rooms.
  Arena::RankData& Rank(int rank) { return tree.rankDatas[std::to_string(rank)]; }
  ArenaRoom& Room(int rank, int room) { return Rank(rank).rooms[std::to_string(room)]; }

  void CheckServer(Done done) override { done(failing != __func__); }
  void GetPlayerData(const std::string& id, Answer<Arena::PlayerData> answer) override {
    // An unknown player is answered with a new empty record, not with nothing.
    Give(__func__, answer, &tree.playerDatas[id]);
  }
  void PushPlayerData(const std::string& id, int rank, int room, Done done) override {
    // The name is taken outside the lambda, within which __func__ would name the lambda's own call
    // operator.
    Write(__func__, done, [&] { tree.playerDatas[id] = {id, rank, room}; });
  }
  void GetRankInfo(int rank, Answer<Arena::RankData::Info> answer) override {
    Give(__func__, answer, &Rank(rank).info);
  }
  void GetRoom(int rank, int room, Answer<ArenaRoom> answer) override {
    // Asks before calling Room, which would create the missing room and so always find one.
    Give(__func__, answer, Rank(rank).rooms.contains(std::to_string(room)) ? &Room(rank, room) : nullptr);
  }
  void GetRoomInfo(int rank, int room, Answer<ArenaRoom::Info> answer) override {
    Give(__func__, answer, &Room(rank, room).info);
  }
  void CreateRoom(int rank, int room, Done done) override {
    Write(__func__, done, [&] {
      Room(rank, room).info.SetTimeCreated(Clock::UtcNow());
      Rank(rank).info.lastRoom = room;
    });
  }
  void DeactivateRoom(int rank, int room, Done done) override {
    Write(__func__, done, [&] { Room(rank, room).activate = false; });
  }
  void PushResult(int rank, int room, const std::map<std::string, ArenaResult>& results, Done done) override {
    Write(__func__, done, [&] { Room(rank, room).resultDatas = results; });
  }
  void GetResult(const std::string& id, int rank, int room, Answer<ArenaResult> answer) override {
    auto& results = Room(rank, room).resultDatas;
    Give(__func__, answer, results.contains(id) ? &results[id] : nullptr);
  }
  void PostData(const ArenaRun& run, int rank, int room, Done done) override {
    Write(__func__, done, [&] {
      ArenaRun& stored = Room(rank, room).playerDatas[run.id];
      // Keeps the better run. A first run is compared with an empty record, and a tie leaves the
      // stored one.
      if (run.CompareTo(stored) > 0) stored = run;
    });
  }
  void DeleteDatas(int rank, int room, Done done) override {
    Write(__func__, done, [&] { Room(rank, room).playerDatas.clear(); });
  }

  Arena tree;
  std::string failing;

 private:
  template <class T>
  void Give(std::string_view operation, const Answer<T>& answer, const T* record) const {
    // The record is copied, so later changes to the tree do not reach the receiver.
    answer(record && failing != operation ? std::optional(*record) : std::nullopt);
  }
  void Write(std::string_view operation, const Done& done, const auto& change) const {
    if (failing != operation) change();
    done(failing != operation);
  }
};

}  // namespace tf
