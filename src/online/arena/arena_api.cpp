/*
 * Runs the arena's operations as chains of database calls, in which a link starts the next one
 * from its answer. The links capture by value, because the method that began the chain may have
 * returned by the time a later answer comes. A player's record ties the operations together:
 * posting a first run puts them in a room, closing that room writes the results, and collecting
 * the result frees them to join another.
 */
#include "online/arena/arena_api.h"

#include "core/language/language_manager.h"
#include "core/notices/game_layout.h"
#include "engine/math/numbers.h"
#include "engine/ui/format.h"
#include "online/arena/arena_setup.h"
#include "online/net/time_online.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

using Done = ArenaAPI::Done;
using Player = Arena::PlayerData;
using RankInfo = Arena::RankData::Info;

// Looked up at each call, so that a chain picks up a database installed meanwhile; the slot must
// not be null.
ArenaDatabase& Database() { return *ArenaDatabase::Current(); }

// The link of a chain after a read or a write: `next` goes on from a success, and a failure ends the chain with the
// empty answer of `callback`.
template <class T, class Result>
ArenaDatabase::Answer<T> IfFound(const Callback<void(Result)>& callback, auto next) {
  // The empty answer takes the form of the chain's own result: false for a Done, none for an
  // Answer, a default record for a RoomCurrent.
  return {kNoOwner, [=](const std::optional<T>& found) { found ? next(*found) : callback({}); }};
}

template <class Result>
Done IfDone(const Callback<void(Result)>& callback, auto next) {
  return {kNoOwner, [=](bool done) { done ? next() : callback({}); }};
}

// The first link of every chain.
template <class Result>
void WithPlayer(const Callback<void(Result)>& callback, auto next) {
  if (!ServiceManager::IsSignInService()) return callback({});
  Database().GetPlayerData(ArenaAPI::id(), IfFound<Player>(callback, next));
}

void Join(const ArenaRun& run, int rank, int room, const Done& callback) {
  const auto assign = [=] { Database().PushPlayerData(run.id, rank, room, callback); };
  // The run is stored before the player's record names the room, so that a failed store leaves the
  // record as it was.
  Database().PostData(run, rank, room, IfDone(callback, assign));
}

void JoinNewestRoom(const ArenaRun& run, int rank, const RankInfo& info, const Done& callback) {
  const auto choose = [=](const std::optional<ArenaRoom>& newest) {
    // With a period of 24 hours, a room created at 10:00 takes new players until just before 10:00
    // the next day.
    if (newest && newest->avaiable() && TimeOnline::UTCValue() < newest->info.timeCreated().AddHours(info.duration)) {
      return Join(run, rank, info.lastRoom, callback);
    }
    // A missing room is created under `lastRoom` itself, so with the default the first room is 0;
    // when room 4 is full or over, the next is 5.
    const int room = newest ? SaturatedSum(info.lastRoom, 1) : info.lastRoom;
    Database().CreateRoom(rank, room, IfDone(callback, [=] { Join(run, rank, room, callback); }));
  };
  Database().GetRoom(rank, info.lastRoom, {kNoOwner, choose});
}

void PostToOwnRoom(const ArenaRun& run, const Player& player, const Done& callback) {
  const auto post = [=](const ArenaRoom& room) {
    // Only closing stops a member's post: neither the limit nor the period is checked here.
    if (!room.activate) return callback(false);
    Database().PostData(run, player.rank, player.room, callback);
  };
  Database().GetRoom(player.rank, player.room, IfFound<ArenaRoom>(callback, post));
}

std::map<std::string, ArenaResult> ResultsOf(const ArenaRoom& room, int rank) {
  std::map<std::string, ArenaResult> results;
  int place = 0;
  for (const ArenaRun& run : room.Standing()) {
    ++place;
    // Tied runs still get different places. Among 50 runs at rank 3, place 10 gives +1, place 11
    // gives 0 and place 41 gives -1.
    results[run.id] = {run.id, rank, place, ArenaSetup::RankPlus(place, Count(room.playerDatas), rank)};
  }
  return results;
}

void CloseRoom(int rank, int number, const Done& callback) {
  const auto close = [=](const ArenaRoom& room) {
    if (!room.activate) return callback(false);
    const auto clean = [=] { Database().DeleteDatas(rank, number, callback); };
    const auto publish = [=] { Database().PushResult(rank, number, ResultsOf(room, rank), IfDone(callback, clean)); };
    // Deactivation comes first, so that a chain reading the room from then on stops at `activate`.
    // The runs are deleted only after the results drawn from them are stored.
    Database().DeactivateRoom(rank, number, IfDone(callback, publish));
  };
  Database().GetRoom(rank, number, IfFound<ArenaRoom>(callback, close));
}

void CloseRoomIfOver(const Player& player, int duration, const Done& callback) {
  if (duration <= 0) return callback(false);
  const auto check = [=](const ArenaRoom::Info& info) {
    const DateTime closing = info.timeCreated().AddHours(duration).AddHours(ArenaSetup::timeDelay);
    // Created at 10:00 with a period of 24 hours, a room closes only after 11:00 the next day; at
    // 11:00 exactly the answer is still false.
    if (TimeOnline::UTCValue() <= closing) return callback(false);
    CloseRoom(player.rank, player.room, callback);
  };
  Database().GetRoomInfo(player.rank, player.room, IfFound<ArenaRoom::Info>(callback, check));
}

}  // namespace

std::string ArenaAPI::id() { return ServiceManager::GetUser().id; }

void ArenaAPI::CheckServer(Done callback) { Database().CheckServer(std::move(callback)); }

void ArenaAPI::GetPlayerData(const std::string& id, ArenaDatabase::Answer<Player> callback) {
  Database().GetPlayerData(id, std::move(callback));
}

void ArenaAPI::PostData(ArenaRun& data, const Done& callback) {
  if (ServiceManager::IsSignInService()) data.id = id();
  WithPlayer(callback, [run = data, callback](const Player& player) {
    if (player.room != Arena::kNoRoom) return PostToOwnRoom(run, player, callback);
    const auto join = [=](const RankInfo& info) { JoinNewestRoom(run, player.rank, info, callback); };
    Database().GetRankInfo(player.rank, IfFound<RankInfo>(callback, join));
  });
}

void ArenaAPI::GetRoomCurrent(const Callback<void(const RoomCurrent&)>& callback) {
  WithPlayer(callback, [callback](const Player& player) {
    if (player.room == Arena::kNoRoom) {
      ArenaRoom empty;
      // Without a room the answer carries an empty one created now, with the default period, so
      // its time starts in full.
      empty.info.SetTimeCreated(TimeOnline::UTCValue());
      return callback({.rank = player.rank, .data = empty});
    }
    const auto addPeriod = [=](const std::optional<ArenaRoom>& room) {
      const auto answer = [=](const RankInfo& info) { callback({player.rank, player.room, info.duration, room}); };
      Database().GetRankInfo(player.rank, IfFound<RankInfo>(callback, answer));
    };
    Database().GetRoom(player.rank, player.room, {kNoOwner, addPeriod});
  });
}

void ArenaAPI::CaculateAndCleanCurrentRoom(const Done& callback) {
  WithPlayer(callback, [callback](const Player& player) {
    if (player.room == Arena::kNoRoom) return callback(false);
    const auto check = [=](const RankInfo& info) { CloseRoomIfOver(player, info.duration, callback); };
    Database().GetRankInfo(player.rank, IfFound<RankInfo>(callback, check));
  });
}

void ArenaAPI::CaculateRewardAndRank(const ArenaDatabase::Answer<ArenaResult>& callback) {
  // The id is taken once, so that the result and the record written belong to one user even if the
  // sign-in changes.
  WithPlayer(callback, [callback, user = id()](const Player& player) {
    if (player.room == Arena::kNoRoom) return callback(std::nullopt);
    // A player who is still in the room would be handed the result, and paid, again.
    const auto leave = [=](const ArenaResult& result) {
      Database().PushPlayerData(user, SaturatedSum(player.rank, result.rankPlus), Arena::kNoRoom,
                                IfDone(callback, [=] { callback(result); }));
    };
    Database().GetResult(user, player.rank, player.room, IfFound<ArenaResult>(callback, leave));
  });
}

std::string ArenaAPI::GetRankTex(int rank) {
  return LanguageManager::GetText(Format("rank_name_{0}", ArenaSetup::Clamped(rank)));
}

void ArenaAPI::CancelAllProcess() { GameLayout::ShowProcess(false); }

}  // namespace tf
