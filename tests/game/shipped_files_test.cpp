#include "engine/shipped_files.h"
#include "engine/content/library.h"
#include "support/game_test.h"

namespace tf {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

// A kit that extends a base, and another file: each has a bad value of its own. However the base fails, one check
// names it once and both bad values, and none of what its absence does to the kit: the base named in vain, a removal
// with nothing to remove.
TEST(ShippedFiles, ADamagedFileIsNamedBesideTheBadValuesOfOthers) {
  const std::pair<const char*, const char*> bases[] = {
      {"children: {spare: {}}", nullptr},
      {nullptr, "content/kit_base.yaml: missing, named by content/kit_kit.yaml:1"},
      {"children: {spare: ]", "content/kit_base.yaml:1: expected valid YAML"},
      {"entries: [spare]", "content/kit_base.yaml:1: entries: expected a map, alone in its file"},
  };
  for (const auto& [base, named] : bases) {
    const Driver fresh;
    if (base) Global<Library>().AddText("kit_base", base);
    Global<Library>().AddText("kit_kit",
                              "extends: kit_base\nchildren: {spare: remove, lamp: {SpriteRenderer: {}}}\n"
                              "depth: deep");
    Global<Library>().AddText("kit_other", "depth: high");
    const auto kit = HasSubstr("content/kit_kit.yaml:3: depth: expected a number, found \"deep\"");
    const auto other = HasSubstr("content/kit_other.yaml:1: depth: expected a number, found \"high\"");
    const std::vector<std::string> faults = CheckShippedFiles(Unused::skip).faults;
    if (named) {
      EXPECT_THAT(faults, UnorderedElementsAre(HasSubstr(named), kit, other)) << base;
    } else {
      EXPECT_THAT(faults, UnorderedElementsAre(kit, other));
    }
  }
}

}  // namespace
}  // namespace tf
