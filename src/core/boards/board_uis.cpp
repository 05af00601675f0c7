/*
 * Keeps the scene's boards by name and a stack of the open ones, whose last entry is the top.
 * Waking fills the name table, which opening and closing by name then search. Both change the
 * stack and tell the boards through Begin and Close, which set the active state before calling the
 * board's own hook.
 */
#include "core/boards/board_uis.h"

#include <algorithm>

#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {
namespace {

void Begin(SceneObject& board) {
  board.SetActive(true);
  board.Get<IBoard>()->OnBegin();
}

void Close(SceneObject& board) {
  board.SetActive(false);
  board.Get<IBoard>()->OnClose();
}

}  // namespace

REGISTER(Board_UIs);

void Board_UIs::OnWake() {
  Instance = this;
  for (SceneObject* child : Object().Children()) {
    if (!child->Get<IBoard>()) continue;
    // emplace keeps the first board of a name; a later one is logged and cannot be opened by name.
    if (!dicBoards.emplace(child->name, child).second) Log::Error("Two boards are named {}", child->name);
  }
}

SceneObject* Board_UIs::OpenAndReturnBoard(std::string_view boardName) {
  SceneObject* board = GetBoard(boardName);
  if (!board) {
    Log::Warning("{} is not exits.", boardName);
    return nullptr;
  }
  Begin(*board);
  // A board already in the stack moves to the top instead of being listed twice: opening A over A,
  // B leaves B, A.
  std::erase(boardsActive, board);
  if (!boardsActive.empty()) Close(*boardsActive.back());
  boardsActive.push_back(board);
  return board;
}

void Board_UIs::CloseBoard(std::string_view boardName) {
  SceneObject* board = GetBoard(boardName);
  if (!IsBoardOpening(board)) return;
  Close(*board);
  std::erase(boardsActive, board);
  if (!boardsActive.empty()) Begin(*boardsActive.back());
}

void Board_UIs::CloseBoard() {
  if (boardsActive.empty()) return;
  // The others closed when they were covered.
  Close(*boardsActive.back());
  // The stack is emptied before this loop, so code that it sets off finds no board open.
  for (SceneObject* board : std::exchange(boardsActive, {})) board->SetActive(false);
}

bool Board_UIs::IsBoardOpening(const SceneObject* board) const {
  return std::ranges::find(boardsActive, board, &Ref<SceneObject>::Get) != boardsActive.end();
}

SceneObject* Board_UIs::GetBoard(std::string_view boardName) const {
  const auto found = dicBoards.find(boardName);
  return found == dicBoards.end() ? nullptr : found->second.Get();
}

}  // namespace tf
