/*
 * Runs the registered scenarios whose names match a prefix, saves each picture they take, and
 * checks the text and touch targets on show at that moment. Each scenario gets a photographer of
 * its own, whose callback leads to Shoot. Shoot also collects thumbnails, which SaveSheet turns
 * into a contact sheet when ten are there, when the area changes, and at the end. Sizes that are
 * too small are logged as errors and do not stop the run.
 */
#include "core/language/language_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "platform/log.h"
#include "playtest/command.h"
#include "playtest/drawn_atlas.h"
#include "playtest/legibility.h"
#include "playtest/scenario.h"

namespace tf {
namespace {

constexpr int kSheetColumns = 5;
constexpr int kShotsPerSheet = 2 * kSheetColumns;
constexpr int kThumbnailWidth = kCanvasWidth / 3;
constexpr int kThumbnailHeight = kCanvasHeight / 3;
constexpr int kGap = 6;
constexpr Pixel kSheetColor{255, 255, 255, 255};

Bitmap ContactSheet(std::span<const Bitmap> thumbnails) {
  const int count = Count(thumbnails);
  const glm::ivec2 cell(kThumbnailWidth + kGap, kThumbnailHeight + kGap);
  // Rounds up, so a last row that is not full still gets its place: 7 thumbnails give (7 + 4) / 5
  // = 2 rows.
  const int rows = (count + kSheetColumns - 1) / kSheetColumns;
  // Each cell carries a gap on its right and below, and the subtraction drops the outermost one.
  // There must be at least one thumbnail, or the size would be negative; SaveSheet returns before
  // this on an empty list.
  Bitmap sheet(std::min(count, kSheetColumns) * cell.x - kGap, rows * cell.y - kGap, kSheetColor);
  for (int i = 0; i < count; ++i) sheet.Paste(thumbnails[i], i % kSheetColumns * cell.x, i / kSheetColumns * cell.y);
  return sheet;
}

// What rounding may take off a size that was authored right.
constexpr float kTolerance = 0.5F;

void ReportText(const std::string& shot) {
  for (Text* label : World::FindAll<Text>()) {
    if (!label->IsLive()) continue;
    const std::string path = label->Object().Path();
    if (label->Overflows()) Log::Error("{}: \"{}\" does not fit {}", shot, label->text, path);
    // A height of zero is passed over and not reported as too small.
    if (const float height = ShownTextHeight(*label); height > 0 && height < kLeastTextHeight - kTolerance) {
      Log::Error("{}: \"{}\" is {:.0f} high, under {}, in {}", shot, label->text, height, kLeastTextHeight, path);
    }
  }
}

void ReportTouchTargets(const std::string& shot) {
  for (Widget* widget : World::FindAll<Widget>()) {
    if (!widget->IsInteractable()) continue;
    const Vec2 size = ShownTouchSize(*widget);
    // The shorter side decides, so a target that is wide but flat is reported too.
    if (std::min(size.x, size.y) < kLeastTouchSide - kTolerance) {
      Log::Error("{}: {} takes touches in {:.0f} x {:.0f}, under {}", shot, widget->Object().Path(), size.x, size.y,
                 kLeastTouchSide);
    }
  }
}

class GalleryCommand : public Command {
  std::vector<Argument> Arguments() override {
    return {{"DIR", &folder, "Where the pictures go"},
            {"--only", &prefix, "Only the scenarios whose names begin so"},
            {"--language", &language, "A column of the language tables"},
            {"--width", &width, "In pixels"},
            {"--seed", &options.seed, "Of all chance"}};
  }

  Report Run() override {
    for (const auto& [name, scenario] : Photographer::Scenarios()) {
      if (name.starts_with(prefix)) Photograph(name, scenario);
    }
    // Saves the last sheet, which is usually not full and which no change of area would save.
    SaveSheet();
    if (shots == 0) Log::Error("no scenario whose name begins with \"{}\" took a picture", prefix);
    return {{"shots", shots}};
  }

  void Photograph(const std::string& name, const Photographer::Scenario& scenario) {
    // The area is the name up to its first slash, or the whole name if it has none: "menu/shop"
    // belongs to "menu". Scenarios of one area must follow each other, because the sheet numbers
    // start again at each change and a return to an earlier area would write over its sheets.
    if (const std::string next = name.substr(0, name.find('/')); next != area) {
      // The collected thumbnails belong to the former area, whose name goes into the file name, so
      // they are saved before the area is replaced.
      SaveSheet();
      area = next;
      sheets = 0;
    }
    Photographer game(options, [&](Photographer& driver, const std::string& label) {
      // A scenario that takes several pictures tells them apart by label: "menu/shop" with the
      // label "empty" becomes "menu/shop-empty".
      Shoot(driver, label.empty() ? name : name + "-" + label);
    });
    LanguageManager::SetLanguage(language);
    scenario(game);
  }

  void Shoot(Driver& driver, const std::string& name) {
    // A slash in the name makes a subfolder, which Screenshot creates together with the gallery's
    // folder. The sheets rely on that, as SaveSheet creates no folder.
    const std::filesystem::path file = folder / (name + ".png");
    thumbnails.push_back(driver.Screenshot(file, width).Resized(kThumbnailWidth, kThumbnailHeight));
    // The atlas pages are worked out for the height that Capture gave the picture, by the same
    // formula.
    fmt::print("{}, {} atlas pages\n", file.string(),
               DrawnFromAtlas(width * kCanvasHeight / kCanvasWidth).pages.size());
    ReportText(name);
    ReportTouchTargets(name);
    ++shots;
    if (Count(thumbnails) == kShotsPerSheet) SaveSheet();
  }

  void SaveSheet() {
    if (thumbnails.empty()) return;
    // The number goes up before it is used, so the first sheet of an area is sheet1.
    const std::filesystem::path file = folder / fmt::format("{}-sheet{}.png", area, ++sheets);
    if (!ContactSheet(thumbnails).SavePng(file)) Log::Error("cannot write {}", file.string());
    fmt::print("{} (the {} above)\n", file.string(), thumbnails.size());
    thumbnails.clear();
  }

  std::filesystem::path folder;
  std::string prefix;
  std::string language = "English";
  int width = kCanvasWidth / 2;
  DriverOptions options;

  std::string area;
  std::vector<Bitmap> thumbnails;
  int sheets = 0;
  int shots = 0;
};

PLAYTEST_COMMAND(GalleryCommand, "gallery", "Save pictures of every screen and creature, and contact sheets");

}  // namespace
}  // namespace tf
