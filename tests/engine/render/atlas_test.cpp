/*
 * Runs the atlas program as a separate process on small SVG sheets in a temporary folder, then
 * reads back the pages and sprites it wrote, or its complaints. A test calls Draw() for the
 * sheets, then Build(), and only then Built() or PixelOf(), which read the output folder. Later
 * builds in a test share the folder and its cache with the earlier ones.
 */
#include <cstdlib>
#include <fstream>

#include "engine/render/atlas.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/texture_page.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::HasSubstr;

/// Runs the real builder over sheets written by the test.
class AtlasBuilder : public testing::Test {
 protected:
  // Gives the sheets a gradient named "red" that they can refer to without defining it.
  AtlasBuilder() {
    Draw("palette", "", R"(<defs><linearGradient id="red"><stop stop-color="#f00"/></linearGradient></defs>)");
  }

  void Draw(const std::string& sheet, std::string_view attributes, std::string_view body) const {
    Files::Write(folder.path() / "art" / (sheet + ".svg"), fmt::format("<svg {}>\n{}</svg>", attributes, body));
  }

  /// Gives its complaints.
  std::string Build(bool succeeds = true) const {
    // Runs inside the folder, so the paths in complaints are relative, such as art/bad.svg. The
    // errors file is written afresh by each build.
    const std::string command = fmt::format("cd '{}' && '{}/../../atlas' --cache cache build out 2>errors",
                                            folder.path().string(), Files::AssetDir().string());
    EXPECT_EQ(std::system(command.c_str()) == 0, succeeds);
    return Files::Read(folder.path() / "errors").value();
  }

  Sprite Built(const std::string& name) const { return Atlas(folder.path() / "out").sprites.at(name); }

  Pixel PixelOf(const Sprite& sprite, int x, int y) const {
    // Reads the first page listed, so the sprite must lie on that one; the tests that call this
    // draw little enough for it.
    std::ifstream in(Files::List(folder.path() / "out", ".page").at(0), std::ios::binary);
    const glm::ivec2 corner(sprite.data().uvTopLeft * float{kPageSize});
    return Bitmap::Unpack(in).value().At(corner.x + x, corner.y + y);
  }

  TemporaryFolder folder;
};

TEST_F(AtlasBuilder, MeasuresSpritesInWorldUnitsFromTheirPivots) {
  // The x in the raw string's delimiter is needed because the text itself holds a bracket followed
  // by a quote. The group shares the id "red" with the palette's gradient, and the two must not be
  // confused.
  Draw("bug", R"x(fill="url(#red)")x",
       R"(<g id="red" data-pivot="64 -32"><rect x="64" y="-64" width="128" height="32"/></g>)");
  Draw("ui/panel", R"(data-units="canvas" data-box="0 0 192 96" data-slice="48 24 0 0")",
       R"(<rect width="192" height="96" opacity=".5"/>)");
  Build();

  const Sprite leg = Built("bug/red");
  // Here 64 sheet units make one world unit and y turns upwards, so the pivot (64, -32) becomes
  // (1, 0.5) and the 128 by 32 rectangle measures 2 by 0.5.
  EXPECT_EQ(leg.sheetPosition(), Vec2(1, 0.5F));
  EXPECT_LT(Distance(leg.bounds().min, {0, 0}) + Distance(leg.bounds().max, {2, 0.5F}), 0.1F);
  EXPECT_EQ(PixelOf(leg, 20, 20), (Pixel{255, 0, 0, 255}));

  const Sprite panel = Built("ui/panel");
  EXPECT_EQ(panel.canvasSize(), Vec2(192, 96));
  EXPECT_EQ(panel.pivot(), Vec2(0, 1));
  EXPECT_EQ(Vec2(panel.borders().left, panel.borders().top), Vec2(0.5F, 0.25F));
  EXPECT_NEAR(PixelOf(panel, -kPagePadding, -kPagePadding).a, 128, 1) << "the padding repeats the edge";
}

TEST_F(AtlasBuilder, RedrawsWhatAPaletteEditTouches) {
  Draw("dot", "", R"x(<circle r="20" fill="url(#red)"/>)x");
  Build();
  // Only the palette changes, so a cache that looked at the sheet alone would give the red dot
  // again.
  Draw("palette", "", R"(<defs><linearGradient id="red"><stop stop-color="#00f"/></linearGradient></defs>)");
  Build();
  EXPECT_EQ(PixelOf(Built("dot"), 40, 40), (Pixel{0, 0, 255, 255}));
}

TEST_F(AtlasBuilder, NamesEachFaultWithFileAndLine) {
  const std::pair<std::string, std::string> kFaults[] = {
      {"<g id=\"a\">", "mismatch"},
      {R"x(<g id="a"><circle r="9" fill="url(#nowhere)"/></g>)x", "\"#nowhere\" is in neither"},
      {R"(<g id="a"/>)", "draws nothing"},
      {R"(<g id="a" data-pivot="1"><circle r="9"/></g>)", "data-pivot expects 2"},
      {R"(<g id="a"><rect width="1100" height="9"/></g>)", "the limit is"},
      {R"(<g id="a"><circle r="9"/></g><g id="a"><circle r="8"/></g>)", "used twice"}};
  for (const auto& [body, complaint] : kFaults) {
    // Draw() puts the body on the second line of the file, hence the 2 in the expected place.
    Draw("bad", "", body);
    EXPECT_THAT(Build(false), testing::AllOf(HasSubstr("art/bad.svg:2: "), HasSubstr(complaint)));
  }
}

TEST_F(AtlasBuilder, PacksEachGroupOntoPagesOfItsOwn) {
  for (const std::string sheet : {"menu", "run", "spare"}) {
    Draw(sheet, "", R"(<g id="a"><circle r="9"/></g><g id="b"><circle r="8"/></g>)");
  }
  // The group "menu" takes the whole sheet, but "run" names menu/b in full, which counts for more.
  // The comment and the blank line are passed over.
  Files::Write(folder.path() / "art" / "pages.txt", "# Drawn together\nmenu: menu\n\nrun: run/a run/b menu/b\n");
  Build();

  const Atlas atlas(folder.path() / "out");
  const auto page = [&](const std::string& name) { return atlas.sprites.at(name).data().texture; };
  EXPECT_EQ(atlas.pageFiles.size(), 2);
  EXPECT_NE(page("menu/a"), page("run/a"));
  EXPECT_EQ(page("run/a"), page("run/b"));
  EXPECT_EQ(page("run/a"), page("menu/b")) << "the closest name decides";
  EXPECT_EQ(page("spare/a"), page("menu/a")) << "what no group names fills the first gap";
  EXPECT_EQ(page("spare/b"), page("menu/a"));
}

TEST_F(AtlasBuilder, NamesEachFaultOfTheGroupsWithItsLine) {
  Draw("menu", "", R"(<g id="a"><circle r="9"/></g>)");
  const std::pair<std::string, std::string> kFaults[] = {
      {"menu: menu/a\nrun: menu/b", "art/pages.txt:2: menu/b names no sprite"},
      {"menu: menu\nrun: menu", "art/pages.txt:2: menu is named twice"},
      {"menu menu/a", "art/pages.txt:1: expected a label"}};
  for (const auto& [groups, complaint] : kFaults) {
    Files::Write(folder.path() / "art" / "pages.txt", groups);
    EXPECT_THAT(Build(false), HasSubstr(complaint));
  }
}

}  // namespace

}  // namespace tf
