/*
 * Scatters sprites over a grid without storing any of them. Draw finds the range of cells that can
 * reach the view, and DrawCell works out each one afresh from its own noise, so a cell looks the
 * same whichever others are drawn. The noise is read in a fixed order, and an added or moved read
 * changes the pattern.
 */
#include "engine/render/sprite_scatter.h"

#include "engine/content/register.h"

namespace tf {
namespace {

/// The numbers of one cell, each in [0, 1): a split-mix sequence started from its place and the seed.
class CellNoise {
 public:
  CellNoise(int seed, int column, int row)
      : state(static_cast<uint64_t>(seed) << 40 ^ static_cast<uint64_t>(column) << 20 ^ static_cast<uint64_t>(row)) {}

  float Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // Keeps the top 23 bits, which a float holds exactly, so the result stays below 1. Rounding up
    // to 1 would put the sprite index in DrawCell past the end.
    return std::ldexp(static_cast<float>(bits >> 41), -23);
  }

 private:
  uint64_t state;
};

}  // namespace

REGISTER(SpriteScatter);

void SpriteScatter::Draw(DrawList& list) {
  float reach = 0;
  // A sprite whose cell is out of view may still stick into it, so the view grows by the longest
  // diagonal at the greatest scale.
  for (const Sprite& sprite : sprites) reach = std::max(reach, Length(sprite.size()) * scales.y);
  const Rect view = list.visible().Grown(reach);
  const Vec2 corner = Position() - size / 2.0F;
  const Vec2 first = glm::max((view.min - corner) / spacing, 0.0F);
  // Half a cell comes off so that a cell counts only if its centre is within the size: size 10 and
  // spacing 4 give (10 - 2) / 4 = 2, and the centre of cell 2 is at 10.
  const Vec2 last = glm::min(view.max - corner, size - spacing / 2) / spacing;
  // From the top down, so that what stands lower covers what stands behind it.
  for (int row = FloorToInt(last.y); row >= FloorToInt(first.y); --row) {
    for (int column = FloorToInt(first.x); column <= FloorToInt(last.x); ++column) DrawCell(list, column, row);
  }
}

void SpriteScatter::DrawCell(DrawList& list, int column, int row) const {
  CellNoise noise(seed, column, row);
  if (noise.Next() >= chance) return;
  const Sprite& sprite = sprites[ToInt(noise.Next() * static_cast<float>(sprites.size()))];
  // Braces make the two reads run left to right. With a jitter of 1 the stray runs from -0.5 to
  // just under 0.5, the whole cell.
  const Vec2 stray = (Vec2{noise.Next(), noise.Next()} - 0.5F) * jitter;
  const Vec2 position = Position() - size / 2.0F + (Vec2(column, row) + 0.5F + stray) * spacing;
  const float scale = Lerp(scales.x, scales.y, noise.Next());
  list.Draw(sprite, Affine::From(position, 0, Vec2(scale), noise.Next() < 0.5F), material);
}

std::string SpriteScatter::Validate() const {
  return sprites.empty() || spacing <= 0 ? "expected at least one sprite and a spacing above 0" : "";
}

}  // namespace tf
