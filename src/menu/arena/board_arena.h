#pragma once

#include "core/boards/board_interfaces.h"
#include "core/pools/element_struct.h"
#include "menu/arena/arena_rows.h"
#include "menu/arena/board_reward_arena.h"
#include "online/arena/arena_api.h"
#include "online/arena/arena_reward.h"

namespace tf {

/// The player's rank and room, and the way into an arena run. Opening it signs the player in and shows an empty first
/// view. CheckServer starts the way to a room; with no server, nothing calls it.
class BoardArena : public Component, public IBoard {
 public:
  /// The standing's rows and separators, under one parent.
  ElementStruct playerItems;
  ElementStruct barrierItems;
  Ref<SceneObject> noticeNoData;
  Ref<ArenaRankSort> rankSort;
  Ref<Text> roomText, noticeText, durationText;
  Ref<BoardRewardArena> boardReward;
  Ref<SceneObject> buttonPlay;
  Ref<ArenaRankUI> rankUIBG;
  RecordRef<ArenaReward> arenaReward;
  /// Repeats the player's own row outside the list.
  Ref<ArenaPlayerItem> mine;

  void OnBegin() override;

  void CheckServer();
  void OnGetRoomCurrent(const ArenaAPI::RoomCurrent& current);

  void Play();
  void CloseArena();

 private:
  void InitSetup();
  void CheckVersion();
  /// The connection's time limit has run out. There is nothing to cancel.
  void ActiveCancel() {}
  void Close();

  void Init();
  void OnCaculateAndCleanCurrentRoom(bool success);
  void OnCaculateRewardAndRank(const std::optional<ArenaResult>& result);
  static void UploadFirstData(const ArenaAPI::Done& callback);
  void OnUploaded(bool success);

  void ShowNoRoom(const std::string& notice);
  void ClearPlayerList();
  void GeneratePlayerList(const ArenaRoom& room);
  void DisplayBarrier(int rankPlus);
  void Display(int rank, int rankPlus, const ArenaRun& playerData);
  void DisplayRank(int rank);
  void DisplayRoom(int room, int duration, int count, DateTime timeCreated);
  Routine IECountTime(DateTime now, DateTime end);

  void OnListBanned(const std::vector<std::string>& banned);
  void Launch();

  /// The stage of the room shown last.
  int stageSelected = 0;
  RoutineHandle countdown;

  DESCRIBE(BoardArena, Component, playerItems, barrierItems, noticeNoData, rankSort, roomText, noticeText, durationText,
           boardReward, buttonPlay, rankUIBG, arenaReward, mine, Play, CloseArena)
};

}  // namespace tf
