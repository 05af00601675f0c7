#include "engine/shipped_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tf {
namespace {

// The atlas's index, a language table and a base are damaged; what leans on them, by a lookup at its place, on a
// folder that holds one, through the file that it builds on or through a chain of files, is left out, and the rest is
// told once, with the files that name a missing one on its line.
TEST(ShippedFiles, FaultsThatLeanOnDamageAreLeftOut) {
  Leaning leaning;
  leaning.noting = true;
  leaning.Damage("atlas/index.txt");
  leaning.Damage("content/language/menu.tsv");
  leaning.Missed({.file = "content/a.yaml", .line = 3}, "atlas/index.txt");
  leaning.Lean("content/kit.yaml", "content/base.yaml");
  leaning.Lean("content/scene.yaml", "content/kit.yaml");
  leaning.Building("content/scene.yaml", true);
  leaning.MissedInBuilt({.file = "content/b.yaml", .line = 7});
  leaning.Missed({.file = "content/c.yaml", .line = 2}, "content/language");
  const std::vector<std::string> own = {"atlas/index.txt: missing", "content/language/menu.tsv: missing"};
  const std::vector<std::string> built = {
      "content/a.yaml:3: sprite: expected the name of a sprite",
      "content/a.yaml:4: speed: expected a number",
      "content/base.yaml: missing, named by content/kit.yaml:2",
      "content/b.yaml:7: target: expected the name or path of an object",
      "content/b.yaml:8: speed: expected a number",
      "content/c.yaml:2: key: expected a key of content/language",
      "content/base.yaml: missing, named by content/other.yaml:5",
      "content/base.yaml:1: expected a map",
      "content/a.yaml:4: speed: expected a number",
  };
  EXPECT_THAT(MergedFaults(own, built, leaning),
              testing::ElementsAre("atlas/index.txt: missing", "content/language/menu.tsv: missing",
                                   "content/a.yaml:4: speed: expected a number",
                                   "content/base.yaml: missing, named by content/kit.yaml:2, content/other.yaml:5",
                                   "content/b.yaml:8: speed: expected a number"));
}

}  // namespace
}  // namespace tf
