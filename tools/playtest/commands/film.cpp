/*
 * Draws each animation of the chosen rigs at evenly spaced moments and pastes the square pictures
 * into one PNG. Run loads the rigs one by one and fits the camera to each, and Shoot appends the
 * cells of one animation to a shared list. The film is put together at the end from the order of
 * that list alone, so each animation must add exactly kFrames cells.
 */
#include <ranges>

#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "platform/log.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace tf {
namespace {

constexpr int kFrames = 8;
constexpr int kCellPixels = 180;
constexpr float kRoomRoundRig = 1.1F;
constexpr Color kBackdrop{0.5F, 0.66F, 0.42F, 1};

/// A row for each animation of each rig, and a column for each of its moments.
class FilmCommand : public Command {
  std::vector<Argument> Arguments() override {
    return {{"FILE", &file, "The PNG to write"},
            {"RIGS", &rigs, "Paths of rigs, with commas between"},
            {"--only", &only, "Only the animation of this name"}};
  }

  Report Run() override {
    Driver game;
    Camera& camera = World::Create("camera").Add<Camera>();
    camera.background = kBackdrop;
    std::vector<Bitmap> cells;
    for (const auto part : std::views::split(rigs, ',')) {
      Rig* rig = LoadRecord<Rig>(std::string_view(part.begin(), part.end()));
      // A rig that does not load is passed over, and the others are still filmed.
      if (!rig) continue;
      // Half the picture's width then spans the radius and a tenth more: a radius of 2 shows 2.2
      // units to either side. The square cut from the middle in Shoot shows as much upwards and
      // downwards.
      camera.halfHeight = rig->radius() * kRoomRoundRig * kCanvasHeight / kCanvasWidth;
      for (const Rig::Motion& motion : rig->motions()) {
        if (only.empty() || only == motion.animation.name) Shoot(game, *rig, motion.animation, cells);
      }
    }
    // The division is exact because Shoot adds whole rows. Three animations make 24 cells, so 3
    // rows and a film of 1440 x 540 pixels.
    Bitmap film(kFrames * kCellPixels, Count(cells) / kFrames * kCellPixels, {});
    for (int i = 0; i < Count(cells); ++i) film.Paste(cells[i], i % kFrames * kCellPixels, i / kFrames * kCellPixels);
    if (!film.SavePng(file)) Log::Error("cannot write {}", file.string());
    return {{"rows", Count(cells) / kFrames}};
  }

  static void Shoot(Driver& game, Rig& rig, const Animation& animation, std::vector<Bitmap>& cells) {
    fmt::print("{} {}\n", rig.name, animation.name);
    SceneObject& actor = World::Create("actor");
    // The actor stays inactive until the skeleton has its rig, so it never becomes active without
    // one.
    actor.SetActive(false);
    Skeleton& skeleton = actor.Add<Skeleton>();
    skeleton.rig = &rig;
    actor.SetActive(true);
    skeleton.Set(0, animation.name, Loop::no);
    for (int frame = 0; frame < kFrames; ++frame) {
      const Bitmap view = game.Capture(kCellPixels);
      cells.push_back(view.Cropped(0, (view.height - kCellPixels) / 2, kCellPixels, kCellPixels));
      // Eight pictures have seven gaps between them, so the first shows the start and the last the
      // full length. An animation of 1.4 seconds moves on by 0.2 each time.
      skeleton.Advance(animation.length / (kFrames - 1));
    }
    // The actor stays in the world, so it has to be hidden or it would appear in the pictures of
    // the next animation.
    actor.SetActive(false);
  }

  std::filesystem::path file;
  std::string rigs;
  std::string only;
};

PLAYTEST_COMMAND(FilmCommand, "film", "Save the animations of rigs as film strips");

}  // namespace
}  // namespace tf
