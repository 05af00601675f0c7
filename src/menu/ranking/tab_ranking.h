#pragma once

#include "menu/shell/menu.h"

namespace tf {

/// The tab that leads to the competitions.
class TabRanking : public Component, public IMenuItem {
 public:
  /// Before its stage is reached, says which that is.
  void OpenArena();
  void OpenTournament();

  DESCRIBE(TabRanking, Component, OpenArena, OpenTournament)
};

}  // namespace tf
