#pragma once

#include <vector>

#include "core/pools/element_struct.h"
#include "play/boards/run_board.h"
#include "play/boards/spin.h"
#include "play/run/game_play_data.h"

namespace tf {

/// The talent wheel. It grants one, three or five sectors at once and then spins to each, so skipping loses nothing.
class BoardTalentSpin : public RunBoard {
 public:
  static constexpr const char* kName = "BoardTalentSpin";

  Ref<Spin> spin;
  std::vector<Ref<TalentWheelSector>> items;

  /// Does nothing while the pointer spins. With nothing to win, the board closes.
  void Setup();
  void Skip();

 private:
  /// The sectors that gave a talent, in order.
  std::vector<TalentWheelSector*> GrantWins();
  Routine IEShowWins(std::vector<TalentWheelSector*> wins);
  void Consumary();

  /// The wins, with the level that each reached.
  GamePlay_Data::Talents talents;

  DESCRIBE(BoardTalentSpin, Component, spin, items, Skip)
};

/// Lists what the wheel gave, line by line.
class BoardTalentDetail : public RunBoard {
 public:
  static constexpr const char* kName = "BoardTalentDetail";

  /// Lines with a TalentDetailItem.
  ElementStruct item;

  void Setup(const GamePlay_Data::Talents& talents);

 private:
  Routine IEList(GamePlay_Data::Talents talents);

  DESCRIBE(BoardTalentDetail, Component, item)
};

}  // namespace tf
