#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"

namespace tf {

/// Strews pictures over a rectangle round its object, one to each cell of a grid, so that they never clump.
/// A seed gives the same arrangement every time, and only the cells in sight cost anything.
class Scatter : public Renderer {
 public:
  std::vector<Sprite> sprites;
  Vec2 size{1, 1};
  /// The width of a cell, roughly.
  float spacing = 1;
  /// The share of the cells that hold a picture.
  float density = 1;
  /// How far a picture may stray from its cell's middle, as a share of the cell.
  float jitter = 1;
  /// The smallest and the largest scale.
  std::array<float, 2> scales{1, 1};
  int seed = 0;

  void Draw(DrawList& list) override;
  std::string Validate() const override;

 private:
  float Reach() const;

  DESCRIBE(Scatter, Renderer, sprites, size, spacing, density, jitter, scales, seed)
};

}  // namespace tf
