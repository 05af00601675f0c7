#pragma once

#include "core/boards/board_interfaces.h"
#include "core/pools/element_struct.h"
#include "engine/scene/component.h"
#include "online/leaderboards/general_leaderboard.h"

namespace tf {

/// Lists the best endless runs, and launches one.
class BoardPlayEndless : public Component, public IBoard {
 public:
  ElementStruct generator;
  /// The lowest place in the list at which a row is seen whole.
  Ref<SceneObject> bottom;
  Ref<SceneObject> noticeNoData;

  float posBottom() const { return bottom->Position().y; }

  void OnBegin() override { Setup(); }
  /// The list keeps its rows until the answer comes.
  void Setup();
  void OnLoaded(const std::vector<GeneralLeaderboardData>& datas);
  void Play();

  DESCRIBE(BoardPlayEndless, Component, generator, bottom, noticeNoData, Play)
};

}  // namespace tf
