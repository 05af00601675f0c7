/*
 * Checks the board stack and the popups through the calls their members receive. Each hidden
 * object carries a Witness that writes to one string shared by the fixture, so the string shows
 * both who was called and in what order. The board test plays short scripts of moves and compares
 * calls, open boards and visible boards; the popup test looks at initialisation and at opening by
 * name.
 */
#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "support/engine_test.h"

namespace tf {
namespace {

/// Writes "+A" when A begins, "-A" when it closes and "*A" when it is initialised.
struct Witness : Component, IBoard, IPopup {
  void OnBegin() override { *heard += "+" + Object().name; }
  void OnClose() override { *heard += "-" + Object().name; }
  void InitPopup() override { *heard += "*" + Object().name; }

  // Belongs to the fixture, and must be set before any callback comes, since each one writes
  // through it.
  std::string* heard = nullptr;
};

class BoardStackTest : public EngineTest {
 protected:
  SceneObject& AddHidden(const char* name, SceneObject& parent) {
    SceneObject& child = World::Create(name, &parent);
    child.SetActive(false);
    child.Add<Witness>().heard = &heard;
    return child;
  }

  std::string heard;
};

TEST_F(BoardStackTest, OnlyTheTopBoardShowsAndEachHearsOfItsTurn) {
  // A capital opens that board, a small letter closes it, and "!" closes all.
  const struct {
    // In "ABCb" B is closed while C covers it: B hears a second close, C begins again, and A and C
    // stay open. In "Abx" neither move finds an open board, so nothing is heard.
    std::string_view moves, heard, stacked, shown;
  } cases[] = {
      {"AB", "+A+B-A", "AB", "B"},      {"ABb", "+A+B-A-B+A", "A", "A"},  {"ABCb", "+A+B-A+C-B-B+C", "AC", "C"},
      {"ABA", "+A+B-A+A-B", "AB", "A"}, {"ABC!", "+A+B-A+C-B-C", "", ""}, {"Abx", "+A", "A", "A"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.moves);
    // The fixture's string outlives a case, so the calls of the last one are wiped.
    heard.clear();
    SceneObject& root = World::Create("Boards");
    for (const char* name : {"A", "B", "C"}) AddHidden(name, root);
    auto& boards = root.Add<Board_UIs>();
    for (const char move : test.moves) {
      const std::string name(1, static_cast<char>(std::toupper(move)));
      if (move == '!') {
        boards.CloseBoard();
      } else if (std::isupper(move)) {
        boards.OpenBoard(name);
      } else {
        boards.CloseBoard(name);
      }
    }
    std::string stacked;
    std::string shown;
    for (const SceneObject* board : root.Children()) {
      // Gathered in the order of the children, not of the stack: "ABA" gives "AB" although A is on
      // top.
      if (boards.IsBoardOpening(board->name)) stacked += board->name;
      if (board->IsActive()) shown += board->name;
    }
    EXPECT_EQ(std::tie(heard, stacked, shown), std::tie(test.heard, test.stacked, test.shown));
  }
}

TEST_F(BoardStackTest, HiddenPopupsAndTheirPartsAreInitialisedOnce) {
  SceneObject& root = World::Create("Popups");
  AddHidden("Part", AddHidden("A", root));
  AddHidden("B", root);
  root.Add<Popup_UIs>();
  Step(2);
  // Part lies beneath A and not directly under the root, so it is initialised but cannot be opened
  // by name.
  EXPECT_FALSE(Popup_UIs::OpenPopup<Witness>("Part"));
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
  EXPECT_TRUE(Popup_UIs::OpenPopup<Witness>("B"));
  EXPECT_TRUE(Popup_UIs::IsPopupOpening("B"));
  // B is opened by now, yet has only one "*B": opening does not initialise it again.
  EXPECT_EQ(heard, "*A*Part*B");
}

}  // namespace
}  // namespace tf
