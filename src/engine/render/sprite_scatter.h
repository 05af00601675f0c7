#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace tf {

/// Strews sprites over a rectangle round its object, at most one to each cell of a grid. The pattern follows from the
/// seed alone, and only the cells in view cost anything.
class SpriteScatter : public Renderer {
 public:
  /// Naming one twice makes it twice as common.
  std::vector<Sprite> sprites;
  Vec2 size{1, 1};
  /// The side of a cell.
  float spacing = 1;
  /// The share of cells that hold a sprite.
  float chance = 1;
  /// How far a sprite may stray within its cell: 0 keeps to the grid.
  float jitter = 1;
  /// The least and the greatest scale.
  Vec2 scales{1, 1};
  int seed = 0;

  void Draw(DrawList& list) override;
  std::string Validate() const override;

 private:
  void DrawCell(DrawList& list, int column, int row) const;

  DESCRIBE(SpriteScatter, Renderer, sprites, size, spacing, chance, jitter, scales, seed)
};

}  // namespace tf
