/*
 * Checks the path from YAML text to live objects and records: parsing, templates with parameters,
 * links between objects and bindings that call methods by name. The test classes below describe
 * their fields and methods and are registered, so that content can name them. Faults do not throw
 * here; they go to the log with file and line, and the tests capture those lines. The later tests
 * fix the bounds on size and nesting, from both sides.
 */
#include "engine/content/register.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Content writes these by name, and the message for an unknown mood lists them in the order of the
// description.
enum class Mood { calm, angry };
BOOST_DESCRIBE_ENUM(Mood, calm, angry)

struct Recipe : Record {
  int cost = 0;
  // Lets two recipes name each other, so a record must be known before its links are followed.
  Optional<RecordRef<Recipe>> next;

  DESCRIBE(Recipe, Record, cost, next)
};

// A component with a field of each kind that the tests need: numbers, an enum, a fixed list, links
// to objects and records, a template and bindings.
struct Gadget : Component {
  int count = 0;
  float speed = 1;
  Mood mood = Mood::calm;
  std::array<int, 2> pair{};
  Optional<Ref<Gadget>> friendOf;
  std::vector<Ref<SceneObject>> parts;
  std::vector<RecordRef<Recipe>> recipes;
  Optional<Template> shot;
  Bindings onUse;

  void Raise(int by) { count += by; }
  void Reset() { count = 0; }
  // Asked after the fields are read. A text that is not empty becomes the fault, reported against
  // the component as a whole.
  std::string Validate() const override { return speed > 0 ? "" : "speed must be positive"; }

  // The order counts: the message for an unknown field lists the names in it, after those of the
  // base class. Raise and Reset are listed too, since bindings can only call what is described.
  DESCRIBE(Gadget, Component, count, speed, mood, pair, friendOf, parts, recipes, shot, onUse, Raise, Reset)
};

struct Holder : Gadget {
  // Not Optional, so a Holder that leaves it out is reported as lacking a value. It also inherits
  // the fields and operations of Gadget.
  Ref<SceneObject> held;

  DESCRIBE(Holder, Gadget, held)
};

REGISTER(Recipe, Gadget, Holder);

using Content = EngineTest;

TEST_F(Content, TemplatesExtendNestAndRepeat) {
  AddContent("kit/base", R"(
params: {count: required, speed: ~}
Gadget: {count: $count, speed: $speed, mood: angry, friendOf: inner}
children: {inner: {Gadget: {}}, spare: {}})");
  AddContent("kit/slim", "{extends: ./base, children: {spare: remove}}");
  // In the repeat `i` counts from 0 and `n` from 1: item3 has i = 2 and so the count 2 * 10 + 1 =
  // 21.
  SceneObject& root = Make(R"(
Gadget: {parts: ./*}
children:
  item$n: {repeat: 3, extends: kit/slim, with: {count: $(i * 10 + 1)}, Gadget: {mood: calm}})");

  ASSERT_EQ(root.ChildCount(), 3);
  const Gadget& third = *root.Find("item3")->Get<Gadget>();
  EXPECT_EQ(third.count, 21);
  // The parameter `speed` defaults to null, which leaves the field at its C++ default instead of
  // setting it to 0.
  EXPECT_EQ(third.speed, 1);
  EXPECT_EQ(third.mood, Mood::calm);
  EXPECT_EQ(third.Object().ChildCount(), 1);
  // `inner` is looked up within each copy, so the third item finds its own child and not that of
  // the first.
  EXPECT_EQ(third.friendOf->Object().Parent(), &third.Object());
  EXPECT_EQ(root.Get<Gadget>()->parts.size(), 3U);
}

TEST_F(Content, RecordsLoadOnceAndMayNameEachOther) {
  AddContent("food", R"(
entries:
  soup: {type: Recipe, cost: 1, next: ./pie2}
  pie$n: {repeat: 2, type: Recipe, cost: $(n * 5), next: ./soup})");
  // The pattern brings the three entries of the file, and the record written in place is the
  // fourth.
  const auto& recipes = Make("Gadget: {recipes: [food/*, {cost: 99}]}").Get<Gadget>()->recipes;
  ASSERT_EQ(recipes.size(), 4U);
  EXPECT_EQ(recipes[0].Get(), LoadRecord<Recipe>("food/soup"));
  EXPECT_EQ(recipes[0]->next->cost, 10);
  // soup leads to pie2 and back to the same soup object. A second copy, or an endless load, would
  // show here.
  EXPECT_EQ(recipes[0]->next->next.Get(), recipes[0].Get());
  EXPECT_EQ(recipes[3]->cost, 99);
}

TEST_F(Content, BindingsFindTheNearestComponentOfTheirClass) {
  SceneObject& root = Make(R"(
Holder: {held: lamp}
children:
  lamp: {Gadget: {count: 5}}
  button: {Gadget: {onUse: [Holder.Raise(3), Gadget.Raise(2), lamp:Gadget.Reset, lamp:SetActive(false)]}})");
  SceneObject& button = *root.Find("button");
  // `Holder` is not on the button, so the search goes up to the root, while `Gadget` is found on
  // the button itself. A name before the colon chooses the object instead, and the lamp is reset
  // before it is switched off.
  button.Get<Gadget>()->onUse.Call(button);
  EXPECT_EQ(root.Get<Holder>()->count, 3);
  EXPECT_EQ(button.Get<Gadget>()->count, 2);
  EXPECT_EQ(root.Find("lamp")->Get<Gadget>()->count, 0);
  EXPECT_FALSE(root.Find("lamp")->IsActive());
}

TEST_F(Content, EveryFaultGivesFileLineAndWhatWasExpected) {
  // Extends itself, and serves below as a file that exists but has no entry `such`. That gives a
  // different message from a file that is missing.
  AddContent("loop", "extends: loop");
  AddContent("needy", "params: {size: required}");
  // Each message is matched in part, from the line number to what was expected. The alias case
  // multiplies: 10 values, then 10 * 10, then 10 * 100, which with the earlier repeats exceeds
  // 1000.
  const std::pair<std::string, std::string> cases[] = {
      {"Gadget: {count: 1.5}", ".yaml:2: count: expected a whole number, found \"1.5\""},
      {"Gadget: {speed: [1]}", ".yaml:2: speed: expected a number, found a list"},
      {"Gadget: {mood: sad}", ".yaml:2: mood: expected one of: calm, angry"},
      {"Gadget: {pair: [1, 2, 3]}", ".yaml:2: pair: expected a list of 2"},
      {"Gadget: {sped: 2}", ".yaml:2: sped: unknown field; expected one of: enabled, count, speed"},
      {"Gadget: {speed: 0}", ".yaml:2: Gadget: speed must be positive"},
      {"Gadget: {friendOf: nobody}", ".yaml:2: friendOf: expected the name or path of an object"},
      {"Gadget: {friendOf: a}\nchildren: {a: {}}", ".yaml:2: friendOf: expected an object that has a Gadget"},
      {"Gadget: {shot: loop/such}", ".yaml:2: shot: expected a template"},
      {"Gadget: {shot: no/such}", "content/no.yaml: missing, named by content/test/"},
      {"Gadget: {recipes: loop/such}", ".yaml:2: recipes: expected a Recipe record"},
      {"Gadget: {recipes: no/such}", "content/no.yaml: missing, named by content/test/"},
      {"Gadget: {onUse: Gadget.Fly}", ".yaml:2: onUse: expected Class.Operation"},
      {"Gadget: {onUse: Gadget.Raise}", ".yaml:2: onUse: expected an argument"},
      {"Gadget: {onUse: Gadget.Raise(x)}", ".yaml:2: onUse: expected a whole number"},
      {"Gadget: {count: $(2 +)}", ".yaml:2: count: expected a parameter or a formula"},
      {"Holder: {}", ".yaml:2: Holder: expected a value for held"},
      {"Gizmo: {}", ".yaml:2: Gizmo: expected a registered component class"},
      {"layer: Sky", ".yaml:2: layer: expected a layer"},
      {"colour: red", ".yaml:2: colour: unknown key"},
      {"depth: 1\ndepth: 2", ".yaml:3: depth: the key is given twice"},
      {"extends: loop/such", ".yaml:2: extends: expected the path of a document"},
      {"extends: no/such", "content/no.yaml: missing, named by content/test/"},
      {"extends: needy", ".yaml:2: expected the parameter size of needy"},
      {"extends: needy\nwith: {size: 1, mass: 2}", ".yaml:3: mass: expected a parameter that the base declares"},
      {"extends: needy\nwith: [size, 1]", ".yaml:3: with: expected a map of arguments, found a list"},
      {"extends: loop", "content/loop.yaml:1: extends: expected a base that does not extend itself"},
      {"depth: ]", ".yaml:2: expected valid YAML"},
      {"a: &a [x, x, x, x, x, x, x, x, x, x]\nb: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]\n"
       "c: [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]",
       ".yaml:4: aliases repeat more than 1000 values"},
  };
  for (const auto& [yaml, message] : cases) {
    const LogCapture log;
    Make("\n" + yaml);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(message))) << yaml;
  }
}

std::string Repeat(std::string_view text, int times) {
  std::string repeated;
  for (int time = 0; time < times; ++time) repeated += text;
  return repeated;
}

TEST_F(Content, AFileThatAsksForMoreThanTheGameCanUseIsRefusedAtOnce) {
  // Some inputs cross several bounds, and the first one met is reported. A map of 10001 pairs is
  // about 60000 characters and breaks the bound on entries; with 20000 pairs on one line it is the
  // 64 KB that gives out first.
  const std::pair<std::string, std::string> cases[] = {
      {"list:\n" + Repeat("- a\n", 10'010), "test.yaml:1: list: a list holds more than 10000 entries"},
      {"map: {" + Repeat("k: v, ", 10'001) + "}", "test.yaml:1: map: a map holds more than 10000 entries"},
      {"a:\n" + Repeat("- ", 70) + "x", "test.yaml:2: lists and maps nest more than 64 deep"},
      {"deep: " + Repeat("[", 70) + Repeat("]", 70), "test.yaml:1: lists and maps nest more than 64 deep"},
      {[] {
         std::string nested;
         for (int level = 0; level < 70; ++level) nested += std::string(2 * level, ' ') + "k:\n";
         return nested;
       }(),
       "test.yaml:64: k: lists and maps nest more than 64 deep"},
      {"text: " + std::string(100'000, 'x'), "test.yaml:1: text: a value or comment runs on for more than 64 KB"},
      {"\n\nlist: [" + Repeat("[", 100'000), "test.yaml:3: a value or comment runs on for more than 64 KB"},
      {"{" + Repeat("k: v, ", 20'000) + "}", "test.yaml:1: a value or comment runs on for more than 64 KB"},
      {"a: 1\nb: 2\n# " + std::string(100'000, 'x'), "test.yaml:2: a value or comment runs on for more than 64 KB"},
      {Repeat("- [" + Repeat("a, ", 9'999) + "]\n", 11), "test.yaml:10: the file holds more than 100000 values"},
      {"a: &a " + std::string(40'000, 'x') + "\nb: [*a, *a]", "test.yaml:2: aliases repeat more than 64 KB of text"},
  };
  for (const auto& [yaml, message] : cases) {
    const LogCapture log;
    // Reading stops where the bound is crossed, before the broken end.
    const Node root = ParseYaml(yaml + "\n]", "test.yaml");
    EXPECT_TRUE(root.IsNone()) << message;
    // ElementsAre allows one line only. Had reading gone on, the stray bracket at the end would
    // have been reported as well.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(message)));
  }
}

TEST_F(Content, AFileAtTheBoundsIsRead) {
  // The root map is one level, so 63 brackets reach the permitted depth of 64. The list has
  // exactly 10000 entries and the alias repeats exactly 1000 values, while the text of 60000 stays
  // just below 64 KB.
  const Node root =
      ParseYaml("list: [" + Repeat("a, ", 10'000) + "]\ndeep: " + Repeat("[", 63) + Repeat("]", 63) +
                    "\ntext: " + std::string(60'000, 'x') + "\nshort: &s x\nrepeats: [" + Repeat("*s, ", 1000) + "]",
                "test.yaml");
  EXPECT_EQ(root.Find("list")->items.size(), 10'000U);
  EXPECT_EQ(root.Find("text")->text.size(), 60'000U);
  EXPECT_EQ(root.Find("repeats")->items.back().text, "x");
}

TEST_F(Content, OnePassReportsAllOfAFilesFaults) {
  const LogCapture log;
  // The fault in the parent must not stop the reading of its children. Both are reported, in the
  // order of the file.
  Make("Gadget: {count: a}\nchildren:\n  one: {Gadget: {mood: b}}");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr(":1: count"), HasSubstr(":3: mood")));
}

}  // namespace
}  // namespace tf
