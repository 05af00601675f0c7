/*
 * Covers the arena, where players are grouped into rooms, ordered by their runs and moved between
 * ranks. The first tests check the pure rules on tables of numbers. The others run the request
 * chains of ArenaAPI against MemoryArena, an in-memory server whose tree they can edit and whose
 * steps they can make fail. A posted run joins a room, the room is summed up once it is old
 * enough, and the player then collects the result.
 */
#include "online/arena/arena_api.h"
#include "online/arena/arena_reward.h"
#include "online/arena/arena_setup.h"
#include "online_test.h"
#include "playtest/sample_rivals.h"
#include "support/memory_arena.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::Field;

class ArenaRules : public OnlineTest {};

TEST_F(ArenaRules, RanksChangeAtTheEndsOfARoomThatIsLargeEnough) {
  // A room of 20 moves nobody, while in one of 21 the first ten rise. In a room of 50 the places
  // from 41 on fall. Rank 10 cannot rise and rank 1 cannot fall.
  const struct {
    int place, count, rank, change;
  } cases[] = {{1, 20, 5, 0},   {10, 21, 5, 1}, {11, 21, 5, 0}, {40, 50, 5, 0},
               {41, 50, 5, -1}, {1, 50, 10, 0}, {50, 50, 1, 0}};
  for (const auto& [place, count, rank, change] : cases) {
    EXPECT_EQ(ArenaSetup::RankPlus(place, count, rank), change) << place << " of " << count << " at rank " << rank;
  }
}

TEST_F(ArenaRules, TimeOrdersARoomAndKillsBreakTies) {
  ArenaRoom room;
  // The longer time wins, so a is last despite its 900 kills. b and c tie at two minutes, and 11
  // kills put c ahead of 10.
  for (const auto& [id, minutes, kills] : {std::tuple("a", 1, 900), {"b", 2, 10}, {"c", 2, 11}}) {
    room.playerDatas[id] = {.id = id, .time = TimeSpan::FromMinutes(minutes), .countKilled = kills};
  }
  EXPECT_THAT(room.Standing(),
              ElementsAre(Field(&ArenaRun::id, "c"), Field(&ArenaRun::id, "b"), Field(&ArenaRun::id, "a")));
}

TEST_F(ArenaRules, RewardsGoByBracketAndRank) {
  const auto pack = [](int count) { return std::vector<GiftPack>{{LoadRecord<Gift>("gifts/gem"), count}}; };
  ArenaReward reward;
  // Each pack's count names the place where its bracket starts, so the count returned tells which
  // bracket was chosen.
  reward.rewardRanks.assign(10, {pack(1), pack(2), pack(3), pack(4), pack(11), pack(40)});
  reward.Caculate();
  // At rank 1, places 4 to 10 share a pack and place 0 counts as first. Higher ranks skip packs:
  // third place at rank 2 already gets the fourth. Ranks outside the table are held to its ends,
  // so -3 acts as 1 and 99 as 10.
  const struct {
    int rank, place, count;
  } cases[] = {{1, 0, 1},   {1, 1, 1},   {1, 2, 2},   {1, 3, 3}, {1, 4, 4}, {1, 10, 4}, {1, 11, 11},
               {1, 39, 11}, {1, 40, 40}, {1, 77, 40}, {2, 1, 1}, {2, 3, 4}, {-3, 2, 2}, {99, 2, 11}};
  for (const auto& [rank, place, count] : cases) {
    EXPECT_EQ(reward.GetGift(rank, place).at(0)->count, count) << "place " << place << " at rank " << rank;
  }
}

class ArenaChains : public OnlineTest {
 protected:
  ArenaChains() { OpenPlainScene(); }

  MemoryArena& Connect() {
    SignIn(*this);
    return MemoryArena::Install();
  }

  // None while there is no answer.
  template <class T>
  static std::optional<T> Ask(auto chain) {
    // The answer is shared with the callback, because a chain that has not answered may keep the
    // callback after this method returns.
    auto answer = std::make_shared<std::optional<T>>();
    chain({kNoOwner, [answer](const T& value) { answer->emplace(value); }});
    return *answer;
  }
  std::optional<bool> Post() {
    return Ask<bool>(std::function([this](const ArenaAPI::Done& done) { ArenaAPI::PostData(run, done); }));
  }
  static auto Clean() { return Ask<bool>(ArenaAPI::CaculateAndCleanCurrentRoom); }
  static auto Current() { return Ask<ArenaAPI::RoomCurrent>(ArenaAPI::GetRoomCurrent); }
  static auto Collect() { return Ask<std::optional<ArenaResult>>(ArenaAPI::CaculateRewardAndRank); }

  ArenaRun run{.id = "nobody", .time = TimeSpan::FromMinutes(1)};
};

TEST_F(ArenaChains, FailAtOnceWhenSignedOutAndNeverAnswerWithoutAServer) {
  EXPECT_EQ(Post(), false);
  EXPECT_EQ(run.id, "nobody");
  EXPECT_EQ(Clean(), false);
  EXPECT_FALSE(Collect().value());
  EXPECT_FALSE(Current().value().data);

  SignIn(*this);
  // This tests whether an answer came at all, not whether it was true: an optional holding false
  // would still count as true here.
  EXPECT_FALSE(Post() || Clean() || Collect() || Current());
  EXPECT_EQ(run.id, Device::UniqueId());
}

TEST_F(ArenaChains, APostJoinsTheNewestRoomOnlyWhileThatIsOpen) {
  MemoryArena& arena = Connect();
  EXPECT_EQ(Current().value().room, Arena::kNoRoom);
  EXPECT_EQ(Post(), true);
  EXPECT_EQ(Current().value().room, 0);

  // Room 7 is joined only while it is open, has fewer than 50 players and is less than 24 hours
  // old. Each later row breaks one of these and leads to a new room 8.
  const struct {
    int players;
    bool open;
    double hoursOld;
    int joined;
  } cases[] = {{49, true, 23.99, 7}, {50, true, 1, 8}, {3, false, 1, 8}, {3, true, 24, 8}};
  for (const auto& [players, open, hoursOld, joined] : cases) {
    arena.tree = {};
    arena.Rank(1).info.lastRoom = 7;
    ArenaRoom& newest = arena.Room(1, 7) = SampleRoom(players);
    newest.activate = open;
    newest.info.SetTimeCreated(Clock::UtcNow().AddHours(-hoursOld));
    EXPECT_EQ(Post(), true);
    EXPECT_EQ(Current().value().room, joined);
    EXPECT_TRUE(Current().value().data.value().playerDatas.contains(run.id));
  }

  // The player is already in room 8 from the last row, so closing it makes the post fail and does
  // not move them elsewhere.
  arena.Room(1, 8).activate = false;
  EXPECT_EQ(Post(), false);
}

TEST_F(ArenaChains, AFailedStepLeavesThePlayerWithoutARoom) {
  MemoryArena& arena = Connect();
  // The steps cover the whole chain. Even when the last one fails, after the run was posted, the
  // player's record must not name a room.
  for (const char* step : {"GetPlayerData", "GetRankInfo", "CreateRoom", "PostData", "PushPlayerData"}) {
    arena.tree = {};
    arena.failing = step;
    EXPECT_EQ(Post(), false) << step;
    EXPECT_EQ(arena.tree.playerDatas[run.id].room, Arena::kNoRoom) << step;
  }
}

TEST_F(ArenaChains, ARoomClosesAfterItsSummaryHourAndItsResultIsHadOnce) {
  MemoryArena& arena = Connect();
  Arena::PlayerData& me = arena.tree.playerDatas[ArenaAPI::id()] = {.rank = 5, .room = 2};
  // The player stands tenth among 50, the last place that rises, which takes rank 5 to 6 at the
  // end.
  ArenaRoom& room = arena.Room(5, 2) = SampleRoom(50, 10);
  // Exactly 25 hours is still too early; one second more closes the room. The second call to Clean
  // then finds nothing left to do.
  clock.Advance(TimeSpan::FromHours(25));
  EXPECT_EQ(Clean(), false);
  EXPECT_FALSE(Collect().value());

  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(Clean(), true);
  EXPECT_TRUE(room.playerDatas.empty());
  EXPECT_EQ(Clean(), false);
  EXPECT_EQ(room.resultDatas.at("rival41").rankPlus, -1);

  // A failed save of the player must not use up the result, so the next attempt still gets it and
  // only the one after that comes back empty.
  arena.failing = "PushPlayerData";
  EXPECT_FALSE(Collect().value());
  arena.failing = {};
  EXPECT_EQ(Collect().value().value().top, 10);
  EXPECT_EQ(me.rank, 6);
  EXPECT_FALSE(Collect().value());
}

}  // namespace
}  // namespace tf
