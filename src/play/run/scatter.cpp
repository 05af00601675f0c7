/*
 * Computes the pictures anew at each draw instead of storing them. Draw finds the grid cells in
 * sight, and a CellDice made from the seed, column and row settles whether a cell is filled, and
 * its picture's place, scale, mirroring and sprite.
 */
#include "play/run/scatter.h"

#include <boost/container_hash/hash.hpp>

#include "engine/content/register.h"

namespace tf {
namespace {

// A cell's own stream of numbers in [0, 1), which leaves the game's streams of chance alone.
class CellDice {
 public:
  CellDice(int seed, int column, int row) {
    for (const int part : {seed, column, row}) boost::hash_combine(state, part);
  }

  float Roll() {
    boost::hash_combine(state, 1);
    // Gives steps of 1/4096 up to 4095/4096. Staying below 1 keeps the sprite index within the
    // list.
    return static_cast<float>(state % kSides) / kSides;
  }

 private:
  static constexpr size_t kSides = 4096;

  size_t state = 0;
};

}  // namespace

REGISTER(Scatter);

void Scatter::Draw(DrawList& list) {
  const Rect area = Rect::Around(Position(), size);
  // Grown by the largest sprite's reach, so a picture whose middle is just out of sight still
  // shows its edge.
  const Rect seen = list.visible().Grown(Reach()).Intersection(area);
  if (seen.IsEmpty()) return;
  // Whole cells must fill the area: a width of 10 with spacing 3 gives 3 cells of 3.33 each.
  const Vec2 cells = glm::max(glm::round(size / spacing), 1.0F);
  const Vec2 cell = size / cells;
  const glm::ivec2 first((seen.min - area.min) / cell);
  const glm::ivec2 last(glm::min((seen.max - area.min) / cell, cells - 1.0F));

  for (int row = last.y; row >= first.y; --row) {
    for (int column = first.x; column <= last.x; ++column) {
      CellDice dice(seed, column, row);
      // The order of the rolls is part of the arrangement; adding or moving one changes the
      // picture for existing seeds.
      if (dice.Roll() >= density) continue;
      const Vec2 stray = (Vec2{dice.Roll(), dice.Roll()} - 0.5F) * jitter;
      const Vec2 position = area.min + (Vec2(column, row) + 0.5F + stray) * cell;
      const Vec2 scale(Lerp(scales[0], scales[1], dice.Roll()));
      const bool mirror = dice.Roll() < 0.5F;
      const Sprite& sprite = sprites[ToInt(dice.Roll() * static_cast<float>(sprites.size()))];
      list.Draw(sprite, Affine::From(position, 0, scale, mirror), material);
    }
  }
}

std::string Scatter::Validate() const { return sprites.empty() || spacing <= 0 ? "it needs sprites and a spacing above 0" : ""; }

float Scatter::Reach() const {
  float reach = 0;
  for (const Sprite& sprite : sprites) reach = std::max({reach, sprite.size().x, sprite.size().y});
  return reach * scales[1];
}

}  // namespace tf
