#pragma once

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"

namespace tf {

/// Asks for one to five stars. A good mark leads to the store's page, a poor one to the feedback board.
class BoardRate : public Component, public IBoard {
 public:
  std::vector<Ref<SceneObject>> starObjs;
  Ref<SceneObject> buttonOK;

  void OnBegin() override { SetStar(0); }
  void SetStar(int value);
  void Rate();

 private:
  int star = 0;

  DESCRIBE(BoardRate, Component, starObjs, buttonOK, SetStar, Rate)
};

/// Only records that the player has gone to rate the game.
class BoardRateStore : public Component, public IBoard {
 public:
  void GoToStore();

  DESCRIBE(BoardRateStore, Component, GoToStore)
};

/// The board "BoardFeedback", whose buttons open a prepared mail.
class PopupFeedback : public Component, public IBoard {
 public:
  void SendMail(const std::string& topic);

  DESCRIBE(PopupFeedback, Component, SendMail)
};

}  // namespace tf
