/*
 * Checks the order in which components get their hooks, and what becomes of handles, listeners and
 * placement as objects change. Components write each hook into one global journal, and a test
 * takes the journal after each action to compare it with the exact order expected. Most tests
 * build their objects from YAML text, then step single frames, because starts, updates and
 * destruction happen inside a step.
 */
#include "engine/content/register.h"
#include "engine/scenes.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};

// Leaves the journal empty, so each expectation sees only the hooks since the last take. A test
// also calls it and drops the result to skip hooks that it doesn't check.
std::vector<std::string> TakeJournal() { return std::exchange(Global<Journal>().lines, {}); }

struct IMarked {
  virtual ~IMarked() = default;
  int mark = 7;
};

struct Diarist : Component {
  bool offOnEnable = false;

  void Note(std::string_view hook) { Global<Journal>().lines.push_back(fmt::format("{} {}", Object().name, hook)); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override {
    Note("enable");
    // Turning the object off inside its own enable hook makes the disable hook follow at once,
    // before the children are enabled.
    if (offOnEnable) Object().SetActive(false);
  }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  DESCRIBE(Diarist, Component, offOnEnable)
};

// The interface is a second base and no Component, so finding it through GetInChildren and holding
// it in a Ref tests handles to something other than a component type.
struct EagerDiarist : Diarist, IMarked {
  DESCRIBE(EagerDiarist, Diarist)
};

REGISTER(Diarist, EagerDiarist);

using LifeCycle = EngineTest;

TEST_F(LifeCycle, AllWakeBeforeAnyIsEnabledAndStartComesOnce) {
  SceneObject& root = Make("{name: a, Diarist: {}, children: {b: {Diarist: {}}, c: {active: false, Diarist: {}}}}");
  EXPECT_THAT(TakeJournal(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a start", "b start", "a update", "b update"));

  root.SetActive(false);
  // Its parent is off, so c is still not active in the tree and must not wake yet; the journal
  // shows only the two disables.
  root.Find("c")->SetActive(true);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "b disable"));

  // The newcomer c wakes before a and b are enabled again, and it alone gets a start, since the
  // others had theirs.
  root.SetActive(true);
  Step();
  EXPECT_THAT(TakeJournal(),
              ElementsAre("c wake", "a enable", "b enable", "c enable", "c start", "a update", "b update", "c update"));
}

TEST_F(LifeCycle, AHookThatTurnsItsObjectOffKeepsHooksInPairs) {
  // Here b wakes with its parent but is never enabled, because a has gone off by then. It must
  // therefore get no disable either.
  Make("{name: a, Diarist: {offOnEnable: true}, children: {b: {Diarist: {}}}}");
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("a wake", "b wake", "a enable", "a disable"));
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
  const Ref<SceneObject> object =
      &Make("{name: a, children: {b: {EagerDiarist: {}}, c: {active: false, Diarist: {}}}}");
  const Ref<IMarked> marked = object->GetInChildren<IMarked>();
  Step();
  TakeJournal();

  // The child is destroyed before its parent, and the parent twice, yet b must log one destroy. It
  // still updates in that frame, and its interface can still be read. As c never woke, it logs
  // neither disable nor destroy.
  object->Find("b")->Destroy();
  object->Destroy();
  object->Destroy();
  EXPECT_EQ(marked->mark, 7);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("b update", "b disable", "b destroy"));
  // New objects take over the freed slots; the old handles must not see them.
  Make("{children: {b: {Diarist: {}}, c: {Diarist: {}}}}");
  EXPECT_FALSE(object);
  EXPECT_FALSE(marked);
}

TEST_F(LifeCycle, ASceneSwitchTearsDownThenWakesInTheAuthoredOrder) {
  AddContent("scenes/One", "children: {old: {Diarist: {}}, older: {Diarist: {}}, kept: {Diarist: {enabled: false}}}");
  AddContent("scenes/Two", "{wakeFirst: EagerDiarist, children: {late: {Diarist: {}}, early: {EagerDiarist: {}}}}");
  Scenes::Open("One");
  // The last root is the last child authored, kept. Its component is disabled, so it adds no
  // updates to the journal.
  const Ref<SceneObject> kept = World::Roots().back();
  kept->KeepAcrossScenes();
  Scenes::OnUnloaded().Add(kNoOwner, [] { Global<Journal>().lines.emplace_back("unloaded"); });
  Scenes::OnLoaded().Add(kNoOwner, [] { Global<Journal>().lines.emplace_back("loaded"); });
  TakeJournal();

  // Loading only asks for the switch: nothing is logged until the step, in which the old scene
  // first finishes its updates. The wakeFirst entry puts early before late in wake, enable and
  // start, although late is authored first.
  Scenes::Load("Two");
  EXPECT_THAT(TakeJournal(), IsEmpty());
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("old update", "older update", "old disable", "older disable", "old destroy",
                                         "older destroy", "unloaded", "loaded", "early wake", "late wake",
                                         "early enable", "late enable", "early start", "late start"));
  EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, ListenersMayChangeTheListWhileItIsRaised) {
  SceneObject& owner = World::Create("owner");
  SceneObject& mortal = World::Create("mortal");
  Event<int> event;
  std::vector<int> heard;
  event.Add(&mortal, [&](int) { heard.push_back(-1); });
  // Raised with 0, this adds a listener and raises again with 1, which reaches both and gives 1
  // and 9. After the clear the outer raise must not call the added listener, or 9 would come
  // twice.
  event.Add(&owner, [&](int depth) {
    heard.push_back(depth);
    if (depth > 0) return;
    event.Add(&owner, [&](int) { heard.push_back(9); });
    event(1);
    event.Clear();
  });
  // An inactive owner still hears the event, while a destroyed one doesn't, so -1 never appears.
  owner.SetActive(false);
  mortal.Destroy();
  Step();
  event(0);
  EXPECT_THAT(heard, ElementsAre(0, 1, 9));
}

TEST_F(LifeCycle, ACallbackMayReplaceItselfWhileItRuns) {
  Callback<std::string()> callback;
  callback = {kNoOwner, [&callback, text = std::string(100, 'x')] {
                // This destroys the stored function while its body runs, yet the captured text is
                // read on the next line. The call must keep the function alive until it returns.
                callback = nullptr;
                return std::string(text);
              }};
  EXPECT_EQ(callback(), std::string(100, 'x'));
  EXPECT_EQ(callback(), "");
}

TEST_F(LifeCycle, PlacementFollowsTheTreeAndSurvivesReparenting) {
  SceneObject& parent = Make("{position: [1, 2], rotation: 90, scale: 2, depth: 3, mirror: true}");
  SceneObject& child = Make("{position: [1, 0], rotation: 30, depth: 1}", &parent);
  // The child's offset (1, 0) is doubled and turned by 90 degrees to (0, 2), then added to (1, 2).
  // The mirror turns its angle of 30 to -30, so it points at 90 - 30 = 60 degrees.
  EXPECT_LT(Distance(child.Position(), {1, 4}), 1e-5F);
  EXPECT_LT(Distance(child.Right(), Direction(60)), 1e-5F);
  EXPECT_EQ(child.Depth(), 4);

  child.SetPosition({0.1F, 0.7F});
  EXPECT_EQ(child.Position(), Vec2(0.1F, 0.7F));

  // The new parent has another angle and scale, but the child keeps its world position, its
  // direction of 60 degrees and its world scale of 2.
  child.SetParent(&Make("{rotation: 45, scale: 4}"));
  EXPECT_EQ(child.Position(), Vec2(0.1F, 0.7F));
  EXPECT_LT(Distance(child.ToWorld().x, Direction(60) * 2.0F), 1e-5F);

  // A parent scaled to 0 can't be inverted, so no local position leads to (5, 5). The result must
  // still be finite.
  child.Parent()->SetLocalScale(0);
  child.SetPosition({5, 5});
  EXPECT_TRUE(std::isfinite(child.LocalPosition().x));
}

}  // namespace
}  // namespace tf
