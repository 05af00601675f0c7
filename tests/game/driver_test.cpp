/*
 * Builds a scene of forty buttons in a scrolling list under an inactive lid, then checks which
 * taps land and what the log says of those that fail.
 */
#include "engine/content/library.h"
#include "engine/ui/button.h"
#include "support/game_test.h"

namespace tf {
namespace {

TEST_F(GameTest, ATapScrollsToItsTargetOrSaysWhatIsInTheWay) {
  Global<Library>().AddText("scenes/Rows", R"(
extends: ui/bare_scene
children:
  Canvas:
    Canvas: {}
    children:
      List:
        extends: ui/list
        children: {Content: {children: {Row$n: {repeat: 40, extends: ui/button}}}}
      Lid: {extends: ui/dimmer, active: false}
)");
  StartAt("Rows");
  std::vector<std::string> tapped;
  for (Button* row : Find("List")->GetAllInChildren<Button>()) {
    row->clicked.Add(row, [&tapped, row] { tapped.push_back(row->Object().name); });
  }
  Tap("List/Row33");
  // The second label belongs to the second row, so a tap on it must reach that row's button and
  // record Row2.
  Tap("List/Label#2");

  const LogCapture log;
  Find("Canvas")->Find("Lid")->SetActive(true);
  EXPECT_FALSE(Tap("Row2"));
  EXPECT_TRUE(log.Contains("is covered by Canvas/Lid"));
  EXPECT_FALSE(Tap("Row41"));
  EXPECT_TRUE(log.Contains("nothing active in Rows"));
  EXPECT_THAT(tapped, testing::ElementsAre("Row33", "Row2"));
}

}  // namespace
}  // namespace tf
