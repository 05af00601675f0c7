#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"

namespace tf {

/// The scene's stack of boards: its direct children with an IBoard, by name. Only the top one shows. It does not pause
/// the game; in a run, boards open and close through the run controller.
class Board_UIs : public Component {
 public:
  static inline Ref<Board_UIs> Instance;

  /// The new board begins before the one that it covers closes. Null for an unknown name.
  SceneObject* OpenAndReturnBoard(std::string_view boardName);
  void OpenBoard(std::string_view boardName) { OpenAndReturnBoard(boardName); }
  /// Opens the board and gives its T.
  template <class T>
  T* Open(std::string_view boardName) {
    const SceneObject* board = OpenAndReturnBoard(boardName);
    return board ? board->Get<T>() : nullptr;
  }

  /// Whichever board is then on top begins again.
  void CloseBoard(std::string_view boardName);
  /// Closes them all. Content binds it as CloseAllBoards.
  void CloseBoard();

  /// Whether it is in the stack, covered or not.
  bool IsBoardOpening(std::string_view boardName) const { return IsBoardOpening(GetBoard(boardName)); }
  bool IsBoardOpening(const SceneObject* board) const;
  bool IsBoardOpening() const { return !boardsActive.empty(); }

  SceneObject* GetBoard(std::string_view boardName) const;

 private:
  void OnWake() override;
  void CloseAllBoards() { CloseBoard(); }

  std::map<std::string, Ref<SceneObject>, std::less<>> dicBoards;
  std::vector<Ref<SceneObject>> boardsActive;

  DESCRIBE(Board_UIs, Component, OpenBoard, (void(std::string_view))CloseBoard, CloseAllBoards)
};

}  // namespace tf
