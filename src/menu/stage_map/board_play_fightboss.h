/*
 * Declares a list of boss fights and the row it is made of. The board generates the rows when it
 * starts, and each row then launches its own fight without going back to the board.
 */
#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/data_fightboss.h"
#include "core/pools/element_struct.h"
#include "core/widgets/game_object_renderer.h"
#include "core/widgets/rewards_list.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tf {

/// The row of one boss fight, which launches it.
class FightbossLevelElement : public Component {
 public:
  Ref<Text> titleText;
  Ref<GameObjectRenderer> bossPreview;
  Ref<RewardsList> rewardsList;

  void Setup(const DataFightboss& data);
  void Play();

 private:
  // Set by Setup and read by Play, which has no record to ask; a row must be set up before it is
  // played.
  int level = 1;
  int levelBoss = 1;

  DESCRIBE(FightbossLevelElement, Component, titleText, bossPreview, rewardsList, Play)
};

/// Lists the catalogue's boss fights.
class BoardPlayFightboss : public Component, public IBoard {
 public:
  ElementStruct elementStruct;

  void Setup();

 private:
  void OnStart() override { Setup(); }

  DESCRIBE(BoardPlayFightboss, Component, elementStruct)
};

}  // namespace tf
