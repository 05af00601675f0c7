/*
 * Drives buttons, lists, toggles, sliders and text fields with raw input events and checks what
 * they report, hit and draw. A test shows a tree under a canvas, sends events that are each
 * handled in a frame of their own, then reads the widgets or the names of clicked buttons. Touches
 * are given as offsets from the middle of the screen, where elements lie unless placed elsewhere.
 */
#include "engine/render/scene_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 960};

// The 300 rows are 30000 high in a view of 400, so about four show at once. The view reaches 200
// from the middle on each side.
constexpr char kList[] = R"(
  view:
    Element: {size: [400, 400]}
    ScrollView: {content: rows}
    children:
      rows:
        Element: {anchor: fillTop}
        Layout: {}
        children:
          row$n: {repeat: 300, Element: {anchor: fillWidth, size: 100}, Button: {}, Image: {sprite: ui/icons/star}}
)";

class WidgetsTest : public EngineTest {
 protected:
  void Show(const std::string& children) {
    canvas = &Make("Canvas: {}\nchildren:\n" + children);
    // Only buttons present now are recorded; one added later would click unheard.
    for (Button* button : canvas->GetAllInChildren<Button>()) {
      button->clicked.Add(button, [this, button] { clicks.push_back(button->Object().name); });
    }
  }
  template <class T>
  T& The(std::string_view path) {
    return *canvas->Find(path)->Get<T>();
  }

  void Send(InputEvent event) {
    Input::Push(std::move(event));
    // One step for each event keeps a press and its release in separate frames, so state between
    // them can be checked.
    Step();
  }
  void Touch(PointerPhase phase, Vec2 offset, int id = 0) { Send(PointerEvent{id, phase, kMiddle + offset}); }
  void Tap(Vec2 offset = {}) {
    Touch(PointerPhase::began, offset);
    Touch(PointerPhase::ended, offset);
  }

  static std::vector<std::string> HitsAt(Vec2 offset = {}) {
    std::vector<std::string> names;
    // Names come front first, in the order in which the hit test gives them.
    for (const SceneObject* hit : Ui::HitTest(kMiddle + offset)) names.push_back(hit->name);
    return names;
  }
  static DrawList Drawn() {
    ScenePainter painter;
    DrawList list;
    painter.Gather();
    painter.Paint(CameraSubject::interface, kCanvasHeight, list);
    return list;
  }

  SceneObject* canvas = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenLiftedOnItWhileInteractable) {
  Show("  panel: {Group: {}, children: {ok: {Element: {size: 200}, Button: {onClick: 'panel:SetActive(false)'}}}}");
  Touch(PointerPhase::began, {});
  EXPECT_TRUE(The<Button>("panel/ok").IsPressed());
  // The button reaches only 100 from the middle, so lifting at 300 is off it. Losing focus and a
  // group that isn't interactable must each prevent the click as well.
  Touch(PointerPhase::ended, {300, 0});
  Touch(PointerPhase::began, {});
  Send(FocusLostEvent{});
  EXPECT_FALSE(The<Button>("panel/ok").IsPressed());
  The<Group>("panel").interactable = false;
  Tap();
  EXPECT_THAT(clicks, IsEmpty());

  The<Group>("panel").interactable = true;
  // The first tap's click also turns the panel off, so the second finds no button and one click is
  // recorded.
  Tap();
  Tap();
  EXPECT_THAT(clicks, ElementsAre("ok"));
  EXPECT_FALSE(canvas->Find("panel")->IsActive());
}

TEST_F(WidgetsTest, AButtonDestroyedUnderAFingerIsLetGo) {
  Show("  ok: {Element: {size: 200}, Button: {}}");
  Touch(PointerPhase::began, {});
  canvas->Find("ok")->Destroy();
  Step();
  Touch(PointerPhase::ended, {});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(WidgetsTest, ASortingOverrideChangesHitsAndDrawingTogether) {
  Show(R"(
  back: {Element: {size: 96}, Button: {}, Image: {sprite: ui/icons/star}}
  dim: {Image: {sprite: ui/icons/star, mode: stretch, blocks: true}}
  ghost: {Group: {blocks: false}, children: {button: {Button: {}}}}
  decoration: {Text: {}}
)");
  // The last vertex tells what is drawn on top: the corners of back lie within one unit of the
  // centre, those of the stretched dim far out at the canvas edges.
  const auto backIsDrawnLast = [] { return std::abs(Drawn().vertices().back().x) < 1; };
  // The ghost's group lets touches through, so its button isn't hit, and plain text catches none.
  EXPECT_THAT(HitsAt(), ElementsAre("dim", "back"));
  EXPECT_FALSE(backIsDrawnLast());

  Canvas& lift = canvas->Find("back")->Add<Canvas>();
  lift.order = DrawOrder::interface + 3;
  EXPECT_THAT(HitsAt(), ElementsAre("back", "dim"));
  EXPECT_TRUE(backIsDrawnLast());
  // Two images of four vertices each: the added canvas must not draw back twice.
  EXPECT_EQ(Drawn().vertices().size(), 8);

  lift.RemoveComponent();
  Step();
  EXPECT_THAT(HitsAt(), ElementsAre("dim", "back"));
}

TEST_F(WidgetsTest, AListClipsHitsAndDrawsOnlyWhatShows) {
  Show(kList);
  EXPECT_THAT(HitsAt({0, 150}), ElementsAre("row1", "view"));
  EXPECT_THAT(HitsAt({0, -250}), IsEmpty());
  // At most six quads may be drawn, enough for the rows in view and one at either edge, not all
  // 300.
  EXPECT_LE(Drawn().vertices().size(), 6 * 4);

  // The vertical position runs from 1 at the top to 0 at the bottom.
  EXPECT_EQ(The<ScrollView>("view").normalizedPosition().y, 1);
  The<ScrollView>("view").SetNormalizedPosition({0, 0});
  EXPECT_THAT(HitsAt({0, -150}), ElementsAre("row300", "view"));
}

TEST_F(WidgetsTest, ADragCancelsTheClickAndGlidesToRest) {
  Show(kList);
  auto& view = The<ScrollView>("view");
  Touch(PointerPhase::began, {0, -150});
  Touch(PointerPhase::moved, {0, -50});
  Touch(PointerPhase::ended, {0, 50});
  const float released = view.content->anchoredPosition().y;
  // The finger rose from -150 to 50, so the content has followed it by about 200.
  EXPECT_GE(released, 199);
  // The speed must reach exactly zero within the allowed frames, not just become small.
  ASSERT_GT(StepUntil([&] { return view.velocity() == Vec2(); }), 0);
  EXPECT_GT(view.content->anchoredPosition().y, released + 100);
  EXPECT_THAT(clicks, IsEmpty());

  // The wheel brings the list back to its top, where row2 covers offsets 0 to 100. The tap there
  // proves that the drag cancelled only its own click.
  Send(WheelEvent{kMiddle, {0, 50}});
  StepSeconds(2);
  EXPECT_EQ(view.normalizedPosition().y, 1);
  Tap({0, 50});
  EXPECT_THAT(clicks, ElementsAre("row2"));
}

TEST_F(WidgetsTest, OnlyTheLastFingerMovesAListAndNoneADisabledOne) {
  Show(kList);
  auto& view = The<ScrollView>("view");
  Touch(PointerPhase::began, {}, 1);
  Touch(PointerPhase::began, {}, 2);
  // The second finger took the list over, so this move of 150 counts for nothing and the content
  // follows the other finger's 60.
  Touch(PointerPhase::moved, {0, 150}, 1);
  Touch(PointerPhase::moved, {0, 60}, 2);
  EXPECT_NEAR(view.content->anchoredPosition().y, 60, 0.1);
  view.SetEnabled(false);
  Touch(PointerPhase::moved, {0, 160}, 2);
  EXPECT_NEAR(view.content->anchoredPosition().y, 60, 0.1);
}

TEST_F(WidgetsTest, TogglesOfAGroupKeepExactlyOneOn) {
  Show(R"(
  group:
    ToggleGroup: {}
    children:
      t$n: {repeat: 2, position: [$(i * 200), 0], Element: {size: 100}, Toggle: {mark: mark}, children: {mark: {}}}
)");
  // The taps land on t1, t2 and t2 again. The last must not turn t2 off, as the group would then
  // have none on.
  for (const float x : {0.0F, 200.0F, 200.0F}) Tap({x, 0});
  EXPECT_FALSE(The<Toggle>("group/t1").isOn());
  EXPECT_FALSE(canvas->Find("group/t1/mark")->IsActive());
  EXPECT_TRUE(The<Toggle>("group/t2").isOn());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerWithinItsTrack) {
  Show("  s: {Element: {size: [400, 100]}, Slider: {fill: f, handle: h}, children: {f: {Image: {}}, h: {}}}");
  Touch(PointerPhase::began, {-100, 0});
  // The track runs from -200 to 200, so -100 gives (-100 + 200) / 400 = 0.25.
  EXPECT_NEAR(The<Slider>("s").value(), 0.25, 1e-4);
  EXPECT_NEAR(canvas->Find("s/h")->LocalPosition().x, -100, 0.1);
  // The finger is now beyond the track's end and above the element, but it still holds the slider,
  // whose value stops at 0.
  Touch(PointerPhase::moved, {-500, 300});
  EXPECT_EQ(The<Slider>("s").value(), 0);
}

TEST_F(WidgetsTest, ATextFieldEditsWholeLetters) {
  Show("  f: {Element: {size: 300}, TextField: {label: l, maxLetters: 4}, children: {l: {Text: {}}}}");
  std::vector<std::string> ended;
  The<TextField>("f").onEndEdit.Add(canvas, [&](const std::string& text) { ended.push_back(text); });
  // No field is being edited yet, so this text must not reach it.
  Send(TextEvent{"unheard"});
  Tap();
  // The line break is dropped and the limit counts letters, not bytes: añóé fills the four places
  // and x is left out. Backspace then removes é whole, though it takes two bytes in UTF-8.
  Send(TextEvent{"añ\nóéx"});
  Send(KeyEvent{Key::backspace});
  // The field reaches 150 from the middle, so this tap is outside it and ends the edit.
  Tap({400, 0});
  EXPECT_THAT(ended, ElementsAre("añó"));
}

}  // namespace
}  // namespace tf
