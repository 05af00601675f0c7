/*
 * Leads the player from opening the arena board to starting a run. CheckServer sets off a chain in
 * which each reply starts the next request: clean up the old room, collect the reward, post an
 * entry, fetch the room. OnGetRoomCurrent ends it with either the standing and a countdown or a
 * notice. Play has a chain of its own, through the ban list and the profile, to the play scene.
 * The steps share the game mode, stage and rank through GameSetup::Current() and
 * ArenaSetup::Current().
 */
#include "menu/arena/board_arena.h"

#include "core/boards/board_uis.h"
#include "core/catalogue/game_setup.h"
#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/save/game_datas.h"
#include "core/scenes/loading_manager.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "engine/math/random.h"
#include "online/arena/arena_setup.h"
#include "online/leaderboards/leaderboard_api.h"
#include "online/net/time_online.h"
#include "online/profile/profile.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

constexpr float kConnectSeconds = 12;
constexpr int kFirstArenaStage = 5;
constexpr TimeSpan kEntryTime = TimeSpan::FromSeconds(1);

std::string RoomLine(int room, int count) {
  if (room == Arena::kNoRoom) return LanguageManager::GetText("notice_noRoomArena");
  const std::string players = Format("<color=#3FAF24>{0}/{1}", count, ArenaSetup::minCountOnRoom);
  return Captioned("room", Format("<color=#F8D229>{0} ({1} {2})", room, players, TextIcon::person));
}

}  // namespace

REGISTER(BoardArena);

// Also runs when a countdown ends, so it has to work on a board that is already showing a room.
void BoardArena::OnBegin() {
  InitSetup();
  if (ServiceManager::IsSignInService()) return CheckVersion();
  GameService::SignInService({this, &BoardArena::CheckVersion}, {this, &BoardArena::Close});
}

// Needs no reply from the server: the lowest rank, a masked room and an empty list.
void BoardArena::InitSetup() {
  DisplayRank(ArenaSetup::rankMin);
  roomText->text = "***";
  ShowNoRoom({});
}

void BoardArena::CheckVersion() {
  CallAfter(kConnectSeconds, [this] { ActiveCancel(); });
}

void BoardArena::Close() { Board_UIs::Instance->CloseBoard(Object().name); }

void BoardArena::CloseArena() {
  // Undoes the mode that Init set. Close alone leaves it as it is.
  GameSetup::Current().gameMode = GameMode::none;
  Close();
}

void BoardArena::CheckServer() {
  ArenaAPI::CheckServer({this, [this](bool open) {
                           if (open) return Init();
                           Close();
                           GameNotice::PushNotice(LanguageManager::GetText("notice_maintenanceSystem"));
                         }});
}

void BoardArena::Init() {
  GameSetup::Current().gameMode = GameMode::arena;
  ArenaAPI::CaculateAndCleanCurrentRoom({this, &BoardArena::OnCaculateAndCleanCurrentRoom});
}

// The outcome is ignored, so a failed clean-up does not hold back the reward.
void BoardArena::OnCaculateAndCleanCurrentRoom(bool /*success*/) {
  ArenaAPI::CaculateRewardAndRank({this, &BoardArena::OnCaculateRewardAndRank});
}

void BoardArena::OnCaculateRewardAndRank(const std::optional<ArenaResult>& result) {
  // A result is handed out only once, so it is paid before anything else can fail.
  if (result) {
    // Worked out once, so that the gifts granted are the gifts shown.
    const Gifts gifts = arenaReward->GetGift(result->rank, result->top);
    UseGifts(gifts);
    boardReward->Setup(result->rank, result->rankPlus, result->top, gifts);
  }
  // Reached with or without a result.
  UploadFirstData({this, &BoardArena::OnUploaded});
}

void BoardArena::UploadFirstData(const ArenaAPI::Done& callback) {
  // The stage of the room, should this post open one.
  GameSetup::Current().stageSelected = Random::Range(kFirstArenaStage, GameDatas::maxMap() + 1);
  // A copy, so setting its time leaves the player's own run unchanged.
  ArenaRun entry = ArenaRun::GetMine();
  entry.time = kEntryTime;
  ArenaAPI::PostData(entry, callback);
}

void BoardArena::OnUploaded(bool success) {
  // An empty reply has no data, so a failed post ends in the same notice as a failed fetch.
  if (!success) return OnGetRoomCurrent({});
  ArenaAPI::GetRoomCurrent({this, &BoardArena::OnGetRoomCurrent});
}

void BoardArena::OnGetRoomCurrent(const ArenaAPI::RoomCurrent& current) {
  if (!current.data) return ShowNoRoom(LanguageManager::GetText("notice_arenaDisconnected"));
  const int rank = ArenaSetup::Clamped(current.rank);
  // Must come before GeneratePlayerList, which reads this rank to tell who rises and who drops.
  ArenaSetup::Current().rankCurrent = rank;
  stageSelected = current.data->info.map;
  GeneratePlayerList(*current.data);
  DisplayRank(rank);
  DisplayRoom(current.room, current.duration, Count(current.data->playerDatas), current.data->info.timeCreated());
}

void BoardArena::ShowNoRoom(const std::string& notice) {
  // A countdown left running would write over the cleared duration and later start OnBegin.
  countdown.Stop();
  ClearPlayerList();
  noticeNoData->SetActive(true);
  noticeText->text = notice;
  durationText->text.clear();
  buttonPlay->SetActive(false);
}

void BoardArena::ClearPlayerList() {
  playerItems.Clear();
  barrierItems.Clear();
  // Display shows this row again only if the player is in the standing.
  mine->Object().SetActive(false);
}

void BoardArena::GeneratePlayerList(const ArenaRoom& room) {
  const std::vector<ArenaRun> runs = room.Standing();
  ClearPlayerList();
  noticeNoData->SetActive(runs.empty());
  // The `rankPlus` of the row before, empty at the first row, so that no separator opens the list.
  // For 1, 1, 0, 0, -1 the rising line comes before the third row and the dropping line before the
  // fifth. For 1, 1, -1 only the rising line appears.
  std::optional<int> above;
  for (int place = 1; place <= Count(runs); ++place) {
    const int rankPlus = ArenaSetup::RankPlus(place, Count(runs), ArenaSetup::Current().rankCurrent);
    if (above == 1 && rankPlus != 1) DisplayBarrier(1);
    if (above == 0 && rankPlus == -1) DisplayBarrier(-1);
    // Comes after the separators, which belong above this row.
    Display(place, rankPlus, runs[place - 1]);
    above = rankPlus;
  }
}

void BoardArena::DisplayBarrier(int rankPlus) { barrierItems.Generate<ArenaBarrierItem>()->Setup(rankPlus); }

void BoardArena::Display(int rank, int rankPlus, const ArenaRun& playerData) {
  playerItems.Generate<ArenaPlayerItem>()->Setup(rank, rankPlus, playerData);
  if (playerData.id != ArenaAPI::id()) return;
  mine->Object().SetActive(true);
  mine->Setup(rank, rankPlus, playerData);
}

void BoardArena::DisplayRank(int rank) {
  rankSort->SetRank(rank);
  rankUIBG->Present(rank);
}

void BoardArena::DisplayRoom(int room, int duration, int count, DateTime timeCreated) {
  roomText->text = RoomLine(room, count);
  const DateTime now = TimeOnline::UTCValue();
  // A room created at 10:00 with a duration of 24 ends at 10:00 the next day.
  const DateTime end = timeCreated.AddHours(duration);
  const bool over = now > end;
  buttonPlay->SetActive(!over);
  noticeText->text = LanguageManager::GetText(over ? "notice_summaryArena" : "endIn");
  // Two countdowns at once would both write the duration and both call OnBegin.
  countdown.Stop();
  // Once the room is over, the countdown covers the `timeDelay` hours that follow its end.
  countdown = Run(IECountTime(now, over ? end.AddHours(ArenaSetup::timeDelay) : end));
}

Routine BoardArena::IECountTime(DateTime now, DateTime end) {
  // The clock is read once, in DisplayRoom; after that each wait counts as one second. If `end`
  // has already passed, the loop is skipped and the board starts over at once.
  for (; now < end; now = now.AddSeconds(1)) {
    durationText->text = Captioned("endIn", "<color=#F3C74A>" + GameExtension::GetDisplay(end - now));
    co_await RealSeconds(1);
  }
  OnBegin();
}

void BoardArena::Play() {
  // Without a sign-in the button does nothing.
  if (ServiceManager::IsSignInService()) AccountAPI::GetListBanned({this, &BoardArena::OnListBanned});
}

void BoardArena::OnListBanned(const std::vector<std::string>& banned) {
  if (std::ranges::count(banned, ArenaAPI::id()) > 0) {
    return GameNotice::PushNotice(LanguageManager::GetText("notice_banned"));
  }
  // The run starts whether or not the profile could be sent.
  Profile::GetMine().Push({this, [this](bool) { Launch(); }});
}

void BoardArena::Launch() {
  // Replaces the random stage from UploadFirstData with the room's own, so that everyone in the
  // room plays the same one.
  GameSetup::Current().stageSelected = stageSelected;
  GameSetup::Current().gameLevel = GameLevel::normal;
  LoadingManager::LoadScene(kPlayScene);
}

}  // namespace tf
