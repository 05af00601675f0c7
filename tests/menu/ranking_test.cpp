/*
 * Checks the leaderboard, the endless board and the arena by feeding them made-up results and
 * reading the rows they build. OpenBoard signs in and opens a board by its button; the test then
 * calls the function that takes loaded data, so order, row looks and separators can be checked
 * without a server. For the payment of a closed room an arena kept in memory takes the server's
 * place and can be told to fail at a chosen call. Time passes only as the tests move the clock or
 * step frames.
 */
#include "core/catalogue/game_setup.h"
#include "engine/settings.h"
#include "menu/arena/board_arena.h"
#include "menu/arena/board_information_arena.h"
#include "menu/ranking/general_rows.h"
#include "menu/ranking/leaderboard.h"
#include "menu/stage_map/board_play_endless.h"
#include "menu_test.h"
#include "online/arena/arena_setup.h"
#include "playtest/sample_rivals.h"
#include "support/memory_arena.h"

namespace tf {
namespace {

using testing::ElementsAre;

class Ranking : public MenuTest {
 protected:
  // Runs after the MenuTest constructor and raises its stage 3 to the one that opens the arena.
  Ranking() { ReachStage(GameDatas::stageActivateArena); }

  // Opens a board and returns its component. Buttons whose path starts with TabRanking exist only
  // inside that tab, so the tab is opened first. Signing in comes before the tap, so the board
  // finds a player when it opens.
  template <class Board>
  Board& OpenBoard(std::string_view button, std::string_view board) {
    Open();
    SignIn(*this);
    if (button.starts_with("TabRanking")) Tap("ButtonRanking");
    Tap(button);
    StepSeconds(0.5F);
    return *Find(board)->Get<Board>();
  }
  BoardArena& OpenArena() { return OpenBoard<BoardArena>("TabRanking/Arena", "BoardArena"); }

  // Returns which of several looks is switched on. Exactly one must be; with none, the result is
  // the size of the list, and the failed expectation explains it.
  static int Shown(const std::vector<Ref<SceneObject>>& looks) {
    EXPECT_EQ(std::ranges::count_if(looks, &SceneObject::IsActiveSelf), 1);
    return static_cast<int>(std::ranges::find_if(looks, &SceneObject::IsActiveSelf) - looks.begin());
  }
  // Each separator's text, after the number of rows above it.
  static std::vector<std::string> Separators() {
    std::vector<std::string> found;
    int rows = 0;
    // Hidden children are skipped, as they take no part in what the player sees. A separator is
    // not counted as a row, so "10 Promotion" means that ten players stand above it.
    for (const SceneObject* child : Find("Standing/Content")->Children()) {
      if (!child->IsActive()) continue;
      const auto* barrier = child->Get<ArenaBarrierItem>();
      if (barrier) found.push_back(std::to_string(rows) + " " + barrier->describe->text);
      rows += barrier == nullptr;
    }
    return found;
  }
};

TEST_F(Ranking, ProfilesAreOrderedByProgressWithThePlayerAmongThem) {
  auto& list = OpenBoard<LeaderboardGenerator>("TabRanking/Leaderboard", "BoardLeaderboard");
  // Heroes and drones matter only by number here, so the lists are filled with default entries.
  const auto rival = [](const char* name, int stage, int stars, size_t heroes, size_t drones) {
    Profile profile{.playerName = name, .id = name, .stageUnlocked = stage, .starCollected = stars};
    profile.heroes.resize(heroes);
    profile.drone.resize(drones);
    return std::pair<const std::string, Profile>(name, profile);
  };
  list.OnLoaded({rival("a", 2, 60, 8, 4), rival("b", 12, 20, 1, 1), rival("c", 12, 20, 1, 2), rival("d", 12, 20, 2, 0),
                 rival("e", 12, 21, 0, 0)});
  Step(6);
  std::vector<std::string> rows;
  for (const auto* row : Find("BoardLeaderboard/Content")->GetAllInChildren<LeaderboardElement>()) {
    rows.push_back(row->nameText->text + " " + std::to_string(Shown(row->backgrounds)));
  }
  // Stage decides first, then stars, heroes and drones: e has 21 stars against 20, d has two
  // heroes, c has one drone more than b. The player at stage 5 follows, and a comes last in spite
  // of 60 stars, having reached only stage 2. The numbers are the backgrounds: 1 to 3 for the
  // first three places, 4 for the others and 0 for the player.
  EXPECT_THAT(rows, ElementsAre("e 1", "d 2", "c 3", "b 4", "Player 0", "a 4"));
  EXPECT_EQ(list.mineElement->rankText->text, "5");

  Tap("ProfileRow#2");
  EXPECT_EQ(TextOf("PopupProfilePlayer/Id"), "ID: d");
  Tap("PopupProfilePlayer/Close");
  Tap("BoardLeaderboard/Close");
  Tap("TabRanking/Leaderboard");
  // Opened again with nothing loaded, the board must not show the rows of the last visit.
  EXPECT_FALSE(Shows("ProfileRow") || Shows("Mine"));
  EXPECT_TRUE(Shows("BoardLeaderboard/Empty"));
}

TEST_F(Ranking, ThePlayersEndlessRowWaitsAtTheFootOfTheList) {
  auto& board = OpenBoard<BoardPlayEndless>("ButtonEndless", "BoardPlayEndless");
  auto datas = SampleEndlessRows(9, 7);
  // A time that cannot be read and a missing count of enemies must both show as zero, without
  // losing the row.
  datas[1].values = {{"timePlayed", "soon"}};
  board.OnLoaded(datas);
  Step(2);
  const auto rows = board.Object().GetAllInChildren<EndlessLeaderboardElement>();
  ASSERT_EQ(rows.size(), 9);
  EXPECT_FALSE(board.noticeNoData->IsActive());
  EXPECT_EQ(rows[0]->timeText->text, "00:31:09");
  EXPECT_EQ(rows[1]->timeText->text + rows[1]->killedText->text, "00:00:00Enemies defeated: 0");
  // Second place, an ordinary sixth place and the player in seventh place each have a border of
  // their own.
  EXPECT_THAT((std::array{Shown(rows[1]->borders), Shown(rows[5]->borders), Shown(rows[6]->borders)}),
              ElementsAre(2, 4, 5));
  // The player's place lies below the visible part, so the body of the row is held at the foot of
  // the list. The row before it is further down still, which shows that the list has not been
  // scrolled.
  EXPECT_NEAR(rows[6]->body->Position().y, board.posBottom(), 0.01);
  EXPECT_LT(rows[5]->body->Position().y, board.posBottom());

  Tap(rows[8]->Object());
  // Once the ninth row is within reach, the player's place is in view and the body is back on its
  // own row.
  EXPECT_NEAR(rows[6]->body->LocalPosition().y, 0, 0.01);
  Tap("PopupProfilePlayer/Close");
}

TEST_F(Ranking, TheArenaWaitsForItsStageAndClosesWhenSigningInIsGivenUp) {
  // Overrides the stage set by the fixture with one below the arena's.
  GameDatas::SetStageCurrent(4);
  Open();
  Tap("ButtonRanking");
  Tap("TabRanking/Arena");
  EXPECT_TRUE(ShowsText("Opens at stage 5."));

  GameDatas::SetStageCurrent(5);
  Open();
  // With the network off, signing in cannot succeed. The board opens, asks, and must close again
  // when the player gives up.
  Settings::Current().networkReachable = false;
  Tap("ButtonArena");
  EXPECT_TRUE(Shows("BoardArena"));
  Tap("ConfirmPopup/Cancel");
  EXPECT_FALSE(Shows("BoardArena"));
}

TEST_F(Ranking, WithNoServerTheArenaKeepsItsFirstViewAndItsPrizesCanBeRead) {
  BoardArena& board = OpenArena();
  // Long enough to show that the first view stays and no room turns up later.
  StepSeconds(13);
  EXPECT_EQ(board.roomText->text, "***");
  EXPECT_TRUE(board.noticeNoData->IsActive());
  EXPECT_FALSE(board.buttonPlay->IsActive());

  Tap("ButtonInformation");
  Step();
  // Three texts joined to be checked at once: the rank's name, its first prize group and the one
  // for places 4 to 10.
  EXPECT_EQ(TextOf("Rank3/RankName") + TextOf("Rank3/Top1") + TextOf("Rank3/Top4"), "BronzeTop 1Top 4-10");
  EXPECT_EQ(TextOf("Rank3/Top4/Rewards"), std::to_string(board.arenaReward->GetGift(3, 4)[0]->count));
  const auto counts = [](const Gifts& gifts) { return std::pair(gifts.at(0)->count, gifts.at(1)->count); };
  // The prize shown outside the arena must be that of first place in the highest rank.
  EXPECT_EQ(counts(GiftsOf(Find("TabRanking/Prize")->Get<RewardMaxInfomationItem>()->giftPacks)),
            counts(board.arenaReward->GetGift(ArenaSetup::rankMax, 1)));

  Tap("Information/Close");
  Tap("BoardArena/Close");
  EXPECT_EQ(GameSetup::Current().gameMode, GameMode::none);
  EXPECT_FALSE(Shows("BoardArena"));
}

TEST_F(Ranking, ARoomShowsItsZonesAndThePlayersRow) {
  BoardArena& board = OpenArena();
  const struct {
    int rank, players;
    std::vector<std::string> separators;
  } cases[] = {
      {5, 50, {"10 Promotion", "40 Demotion"}}, {99, 50, {"40 Demotion"}}, {5, 20, {}}, {1, 50, {"10 Promotion"}}};
  for (const auto& [rank, players, separators] : cases) {
    board.OnGetRoomCurrent({.rank = rank, .room = 3, .data = SampleRoom(players, 7)});
    Step(2);
    EXPECT_EQ(Separators(), separators);
    EXPECT_EQ(ArenaSetup::Current().rankCurrent, std::min(rank, 10));
    EXPECT_NEAR(Find("Strip/Badge" + std::to_string(std::min(rank, 10)))->Position().x, 0, 0.01);
  }
  const auto rows = Find("Standing")->GetAllInChildren<ArenaPlayerItem>();
  // Places 2 and 6, and the player's own in place 7, which the sample room was asked for.
  EXPECT_THAT((std::array{Shown(rows[1]->backgrounds), Shown(rows[5]->backgrounds), Shown(rows[6]->backgrounds)}),
              ElementsAre(2, 4, 0));
  EXPECT_FALSE(rows[4]->droneUsedItem->Object().IsActive());
  EXPECT_EQ(board.mine->rankText->text, "7");
  EXPECT_TRUE(board.mine->borderMineObj->IsActive() && board.mine->rankPlusObjs[0]->IsActive());
  EXPECT_TRUE(board.buttonPlay->IsActive());
}

TEST_F(Ranking, ARoomPastItsPeriodCountsDownItsSummaryHourAndStartsOver) {
  BoardArena& board = OpenArena();
  // Made before the clock moves, so the room is two seconds short of 25 hours old: past its day of
  // play and at the end of its summary hour.
  const ArenaRoom room = SampleRoom(3, 1);
  clock.Advance(TimeSpan::FromHours(25) - TimeSpan::FromSeconds(2));
  board.OnGetRoomCurrent({.room = 3, .data = room});
  EXPECT_FALSE(board.buttonPlay->IsActive());
  EXPECT_TRUE(ShowsText("Time is up."));
  EXPECT_THAT(board.durationText->text, testing::EndsWith("00:00:02"));
  // A little more than the two seconds left, after which the board must drop the room and return
  // to its first view.
  StepSeconds(2.2F);
  EXPECT_EQ(board.roomText->text, "***");
  EXPECT_FALSE(Shows("ArenaRow") || Shows("Mine"));
}

TEST_F(Ranking, AClosedRoomPaysOnceEvenWhenTheNextCannotBeEntered) {
  BoardArena& board = OpenArena();
  MemoryArena& arena = MemoryArena::Install();
  // The player holds third place in a room of rank 2, and 26 hours later its summary hour is over
  // as well, so the prize is due.
  arena.tree.playerDatas[ArenaAPI::id()] = {.rank = 2, .room = 0};
  arena.Room(2, 0) = SampleRoom(30, 3);
  clock.Advance(TimeSpan::FromHours(26));
  const int gems = board.arenaReward->GetGift(2, 3)[0]->count;

  // The prize is paid and the rank rises to 3, named Bronze, but the next room cannot be made.
  // This is the point where a second payment could slip in.
  arena.failing = "CreateRoom";
  board.CheckServer();
  EXPECT_EQ(GameDatas::Gem(), gems);
  EXPECT_EQ(board.boardReward->anim->Current(), "rank_up");
  EXPECT_EQ(board.boardReward->rankText->text, "Bronze");
  Tap("Collect");
  EXPECT_TRUE(ShowsText("The arena could not be reached."));

  arena.failing = {};
  board.CheckServer();
  // The second check enters the new room, and the gems must not have grown.
  EXPECT_EQ(GameDatas::Gem(), gems);
  EXPECT_EQ(board.mine->timeText->text, "00:00:01");
  EXPECT_EQ(ArenaSetup::Current().rankCurrent, 3);
  EXPECT_GE(GameSetup::Current().stageSelected, 5);

  // When the very first call fails, the board closes itself and tells the player why.
  arena.failing = "CheckServer";
  board.CheckServer();
  EXPECT_TRUE(!Shows("BoardArena") && ShowsText("closed for repairs"));
}

}  // namespace
}  // namespace tf
