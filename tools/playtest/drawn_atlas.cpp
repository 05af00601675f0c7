/*
 * Finds which atlas sprites and pages a frame would use by building its draw lists and reading
 * them back. A draw list knows only textures and corner coordinates, so a lookup from texture to
 * sprites is built once, and each quad is matched by the point in its middle. The field and the
 * interface are painted into separate lists, and their results are merged.
 */
#include "playtest/drawn_atlas.h"

#include <map>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"

namespace tf {
namespace {

struct Placed {
  const Sprite::Data* sprite;
  int page;
};

/// The sprites of each page, found by the texture that they share.
const std::map<const Texture*, std::vector<Placed>>& SpritesByTexture() {
  // Built on the first call and kept for the rest of the program. It holds pointers into the
  // shipped atlas, which must stay loaded and unchanged.
  static const auto kByTexture = [] {
    std::map<const Texture*, int> pageOf;
    std::map<const Texture*, std::vector<Placed>> byTexture;
    for (const auto& [name, sprite] : Atlas::Shipped().sprites) {
      const Texture* texture = sprite.data().texture.get();
      // A texture seen for the first time gets the next number, as the size is read before the
      // insertion: 0, then 1, then 2. For a known texture emplace changes nothing and place leads
      // to the number it already has.
      const auto [place, added] = pageOf.emplace(texture, static_cast<int>(pageOf.size()));
      byTexture[texture].push_back({&sprite.data(), place->second});
    }
    return byTexture;
  }();
  return kByTexture;
}

// The edges count as inside, so a point on a border can belong to two neighbours. The caller
// avoids this by testing the middle of a quad.
bool Holds(const Sprite::Data& sprite, Vec2 uv) {
  return uv.x >= sprite.uvTopLeft.x && uv.x <= sprite.uvBottomRight.x && uv.y >= sprite.uvTopLeft.y &&
         uv.y <= sprite.uvBottomRight.y;
}

}  // namespace

DrawnAtlas DrawnFromAtlas(int frameHeight) {
  ScenePainter painter;
  painter.Gather();
  DrawnAtlas drawn;
  for (const CameraSubject subject : {CameraSubject::field, CameraSubject::interface}) {
    DrawList list;
    painter.Paint(subject, frameHeight, list);
    std::size_t vertex = 0;
    for (const DrawList::Run& run : list.runs()) {
      const auto found = SpritesByTexture().find(run.texture);
      // The vertex index moves on in the loop header, so it also advances for quads that are
      // skipped. Otherwise the quads of later runs would be read from the wrong corners.
      for (int quad = 0; quad < run.quadCount; ++quad, vertex += 4) {
        if (found == SpritesByTexture().end()) continue;
        Vec2 middle;
        for (std::size_t corner = vertex; corner < vertex + 4; ++corner) {
          // The mean of the four corners is the same whichever way the quad is turned or mirrored:
          // corners at u 0.2 and 0.4 give 0.3.
          middle += Vec2(list.vertices()[corner].u, list.vertices()[corner].v) / 4.0F;
        }
        for (const auto& [sprite, page] : found->second) {
          if (!Holds(*sprite, middle)) continue;
          drawn.sprites.insert(sprite->name);
          drawn.pages.insert(page);
          // One quad shows one sprite, so the search ends at the first match.
          break;
        }
      }
    }
  }
  return drawn;
}

}  // namespace tf
