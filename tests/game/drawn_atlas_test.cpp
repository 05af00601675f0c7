#include "playtest/drawn_atlas.h"

#include <set>

#include "engine/render/atlas.h"
#include "support/game_test.h"

namespace tf {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// What the gallery and `playtest run` report of the atlas is found from the quads of a frame, sliced ones too.
TEST_F(GameTest, TheTitleDrawsItsOwnSpritesAndTheirPagesOnly) {
  Start();
  StepSeconds(1);
  const DrawnAtlas drawn = DrawnFromAtlas();
  EXPECT_THAT(drawn.sprites, IsSupersetOf({"ui/title/backdrop", "ui/title/logo", "ui/buttons/fat_green"}));
  EXPECT_THAT(drawn.sprites, Not(Contains("ui/curtain/door"))) << "the curtain is open";

  std::set<const Texture*> pages;
  for (const std::string& name : drawn.sprites) pages.insert(Atlas::Shipped().sprites.at(name).data().texture.get());
  EXPECT_EQ(drawn.pages.size(), pages.size());
}

}  // namespace
}  // namespace tf
