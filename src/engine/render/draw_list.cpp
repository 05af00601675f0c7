/*
 * Turns sprites and free shapes into world-space quads and groups them into runs for drawing. Each
 * drawing method sets up a Brush with the sprite, transform and material; the brush works out
 * corners, texture coordinates and packed colours, and hands the quads to AddQuad. That drops
 * unseen quads, settles the shading and either extends the last run or starts another. Begin must
 * come first in a frame, and the clip stack and opacity apply to whatever is drawn after they
 * change.
 */
#include "engine/render/draw_list.h"

#include "engine/render/texture.h"

namespace tf {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
/// In widths and heights of the picture.
constexpr float kShineHalfWidth = 0.16F;
constexpr float kShineSlant = 0.35F;
constexpr float kScanLineHalfWidth = 0.08F;
/// More tiles than this across the view would each be a few pixels.
constexpr float kMostTilesAcross = 256;
/// A plain fill of this share of the view saves more than the draw call that it costs.
constexpr float kLargeShare = 0.1F;

// Clamping first keeps a value above 1 from wrapping round the byte.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(ToInt(Clamp01(value) * 255 + 0.5F)); }

/// Where the middle of a band lies when it is `progress` of the way from just outside 0 to just outside `length`.
float BandPosition(float progress, float length, float halfWidth) {
  return Lerp(-halfWidth, length + halfWidth, progress);
}

Shading ShadingOf(const Sprite::Data& sprite, const Material& material, float opacity) {
  // A default material tells where the two bands rest; a band anywhere else needs the picture
  // shading.
  const Material usual;
  if (!sprite.plain || material.shine != usual.shine || material.scanLine != usual.scanLine) return Shading::picture;
  return material.tint.a * opacity >= 1 && material.glow == 0 ? Shading::solid : Shading::veil;
}

/// Light that a band adds within this of its edge is less than half a step of colour.
constexpr float kUnseenLight = 1.0F / 256;

/// Whether a band, given at the corners in half-widths from its middle, shows anywhere in the quad.
bool Reaches(float a, float b, float c, float d) {
  // The band spans -1 to 1. Corners from 0.5 to 3 reach it and so do corners from -4 to 5, which
  // span it whole; 1.2 to 3 miss it.
  const auto [nearest, farthest] = std::minmax({a, b, c, d});
  return nearest < 1 - kUnseenLight && farthest > kUnseenLight - 1;
}

/// Most of a crowd is drawn as it is, and a picture without effects is the cheaper shader.
Shading WithEffects(const std::array<GlVertex, 4>& corners) {
  const auto& [a, b, c, d] = corners;
  // The fourth byte of `added` holds the grey, so greying counts as an effect too.
  const bool added = std::ranges::any_of(corners, [](const GlVertex& corner) { return corner.added != Pixel{}; });
  return added || Reaches(a.shine, b.shine, c.shine, d.shine) || Reaches(a.scanLine, b.scanLine, c.scanLine, d.scanLine)
             ? Shading::effects
             : Shading::picture;
}

Vec2 PointOf(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Whether a quad, its corners in order round it either way, covers the whole of `rect`.
bool Covers(const std::array<GlVertex, 4>& corners, const Rect& rect) {
  const auto at = [&](int i) { return Vec2(corners[i % 4].x, corners[i % 4].y); };
  // The sign tells which way the corners run, and multiplying by it below makes "inside" positive
  // for both. Zero means a quad without area.
  const float turn = Cross(at(2) - at(0), at(3) - at(1));
  if (turn == 0) return false;
  return std::ranges::all_of(CornersOf(rect), [&](Vec2 point) {
    for (int i = 0; i < 4; ++i) {
      if (Cross(at(i + 1) - at(i), point - at(i)) * turn < 0) return false;
    }
    return true;
  });
}

/// The four lines that cut a nine-slice along one axis. Borders shrink together when they do not fit.
std::array<float, 4> SliceLines(float from, float to, float nearBorder, float farBorder) {
  // Borders of 30 and 10 over a length of 20 give a fit of 0.5, so both inner lines land at 15 and
  // the middle slice has no width; Patch then skips it.
  const float fit = nearBorder + farBorder > 0 ? std::min(1.0F, (to - from) / (nearBorder + farBorder)) : 1;
  return {from, from + nearBorder * fit, to - farBorder * fit, to};
}

}  // namespace

/// Turns the pieces of one shape into vertices. The gleam and the scan line cross `frame`, the shape as a whole.
class DrawList::Brush {
 public:
  // Keeps references to the transform and the material, so a brush must not outlive the call that
  // made it. uvRect is upside down on purpose: v grows downwards in the texture, and the rect's
  // min.y holds the sprite's bottom edge.
  Brush(DrawList& list, const Sprite::Data& sprite, const Affine& toWorld, const Material& material,
        const Rect& frame = kWhole)
      : list(list),
        texture(sprite.texture.get()),
        uvRect{{sprite.uvTopLeft.x, sprite.uvBottomRight.y}, {sprite.uvBottomRight.x, sprite.uvTopLeft.y}},
        toWorld(toWorld),
        material(material),
        frame(frame),
        shading(ShadingOf(sprite, material, list.opacity)) {}

  void UseTexture(Texture& other, const Rect& pixels) {
    const Vec2 size(other.width(), other.height());
    texture = &other;
    uvRect = {Vec2(pixels.min.x, pixels.max.y) / size, Vec2(pixels.max.x, pixels.min.y) / size};
  }

  void Patch(const Rect& part, const Rect& where) const {
    // A side of zero length would also divide by zero below when `where` is the frame itself.
    if (!IsVisible() || where.min.x == where.max.x || where.min.y == where.max.y) return;
    const auto positions = CornersOf(where), uvs = CornersOf(part);
    std::array<GlVertex, 4> corners;
    corners.fill(Colored(kWhite));
    // The last argument is the place within the whole frame, so a band runs unbroken across the
    // slices or tiles of one shape.
    for (int i = 0; i < 4; ++i) Place(corners[i], positions[i], uvs[i], (positions[i] - frame.min) / frame.Size());
    list.AddQuad(texture, corners, shading);
  }

  /// Fills `where` with copies of the sprite, each `tile` large, slid by the material's offset.
  void Tiles(const Rect& where, Vec2 tile) const {
    if (!IsVisible() || tile.x <= 0 || tile.y <= 0) return;
    const Rect seen = where.Intersection(LocalView());
    if (seen.IsEmpty()) return;
    // fract brings any offset into one tile, so the origin never lies past where.min and no strip
    // stays bare at that side.
    const Vec2 origin = where.min - glm::fract(material.offset) * tile;
    const Vec2 first = glm::floor((seen.min - origin) / tile);
    // With `where` from 0 to 10, tiles of 4 and an offset of 0.25, the origin is -1. If 2 to 9 is
    // seen, first is 0 and count is 3, for cells from -1 to 11.
    const Vec2 count = glm::min(glm::ceil((seen.max - origin) / tile) - first, kMostTilesAcross);
    // Neighbours must compute their shared edge alike, or a crack shows between them.
    const auto corner = [&](int column, int row) { return origin + (first + Vec2(column, row)) * tile; };
    for (int row = 0; row < ToInt(count.y); ++row) {
      for (int column = 0; column < ToInt(count.x); ++column) {
        const Rect cell{corner(column, row), corner(column + 1, row + 1)};
        const Rect kept = cell.Intersection(where);
        // Trims the texture along with the cell: in that example the first cell keeps 0 to 3 and
        // starts at u 0.25.
        if (!kept.IsEmpty()) Patch({(kept.min - cell.min) / tile, (kept.max - cell.min) / tile}, kept);
      }
    }
  }

  void Quad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) const {
    // Passes no shading, so free shapes are drawn as picture or effects and never wipe what lies
    // beneath.
    if (IsVisible()) list.AddQuad(texture, {Corner(a), Corner(b), Corner(c), Corner(d)});
  }

 private:
  bool IsVisible() const { return texture && material.tint.a * list.opacity > 0; }

  // The box round the view's corners in local space. Under a rotation it is larger than the view,
  // which may cost extra tiles but loses none.
  Rect LocalView() const {
    const Affine toLocal = toWorld.Inverse();
    Rect local{toLocal.Point(list.visible().min), toLocal.Point(list.visible().min)};
    for (const Vec2& corner : CornersOf(list.visible())) {
      local = {glm::min(local.min, toLocal.Point(corner)), glm::max(local.max, toLocal.Point(corner))};
    }
    return local;
  }

  GlVertex Corner(const MeshVertex& vertex) const {
    GlVertex corner = Colored(vertex.color);
    Place(corner, vertex.position, vertex.uv, vertex.uv);
    return corner;
  }

  GlVertex Colored(Color color) const {
    const Color tint = material.tint * color;
    const float alpha = Clamp01(tint.a * list.opacity);
    const Color lit = tint * alpha, added = material.added * alpha;
    // Colour is stored multiplied by alpha, while glow lowers the stored alpha alone. Full red at
    // alpha 0.5 stores red 128 and alpha 128; with glow 1 the red stays and the alpha is 0.
    return {.tint = {ToByte(lit.r), ToByte(lit.g), ToByte(lit.b), ToByte(alpha * (1 - material.glow))},
            .added = {ToByte(added.r), ToByte(added.g), ToByte(added.b), ToByte(material.grey)}};
  }

  void Place(GlVertex& vertex, Vec2 position, Vec2 uv, Vec2 inFrame) const {
    const Vec2 world = toWorld.Point(position), texel = PointOf(uvRect, uv);
    vertex.x = world.x;
    vertex.y = world.y;
    vertex.u = texel.x;
    vertex.v = texel.y;
    const float shineAt = BandPosition(material.shine, 1 + kShineSlant, kShineHalfWidth);
    // Distance from the band's middle in half-widths. The slant adds 0.35 at the bottom and
    // nothing at the top, so the sum runs from 0 to 1.35. At shine 0 the nearest corner gets
    // exactly 1, which is just out of reach.
    vertex.shine = (inFrame.x + (1 - inFrame.y) * kShineSlant - shineAt) / kShineHalfWidth;
    vertex.scanLine =
        (inFrame.y - BandPosition((material.scanLine + 1) / 2, 1, kScanLineHalfWidth)) / kScanLineHalfWidth;
  }

  DrawList& list;
  Texture* texture;
  Rect uvRect;
  const Affine& toWorld;
  const Material& material;
  Rect frame;
  Shading shading;
};

// Also restores full opacity and drops any clips, so nothing carries over from the previous
// camera.
void DrawList::Begin(const Rect& newView, float pixelsPerUnit) {
  view = newView;
  density = pixelsPerUnit;
  opacity = 1;
  clips.clear();
  allRuns.clear();
  allVertices.clear();
}

void DrawList::Draw(const Sprite& sprite, const Affine& toWorld, const Material& material) {
  DrawStretched(sprite, sprite.bounds(), toWorld, material);
}

void DrawList::DrawStretched(const Sprite& sprite, const Rect& where, const Affine& toWorld, const Material& material) {
  const Brush brush(*this, sprite.data(), toWorld, material, where);
  if (material.offset == Vec2()) {
    brush.Patch(kWhole, where);
  } else {
    // One tile as large as `where`, wrapped round: an offset of 0.25 in x shows the right three
    // quarters of the picture, then its left quarter.
    brush.Tiles(where, where.Size());
  }
}

void DrawList::DrawPart(const Sprite& sprite, const Rect& part, const Rect& where, const Affine& toWorld,
                        const Material& material) {
  Brush(*this, sprite.data(), toWorld, material, where).Patch(part, where);
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& where, float scale, const Affine& toWorld,
                          const Material& material) {
  if (!sprite || where.IsEmpty()) return;
  if (sprite.data().plain) return DrawPart(sprite, kWhole, where, toWorld, material);
  const auto [left, top, right, bottom] = sprite.borders();
  const auto xs = SliceLines(where.min.x, where.max.x, left * scale, right * scale);
  const auto ys = SliceLines(where.min.y, where.max.y, bottom * scale, top * scale);
  // Cuts in the sprite ignore `scale`, which sizes the drawn borders alone. A left border of 10 in
  // a sprite 40 wide cuts at 0.25, yet is drawn 20 wide at scale 2.
  const auto us = SliceLines(0, 1, left / sprite.size().x, right / sprite.size().x);
  const auto vs = SliceLines(0, 1, bottom / sprite.size().y, top / sprite.size().y);
  const Brush brush(*this, sprite.data(), toWorld, material, where);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      brush.Patch({{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                  {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}});
    }
  }
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& where, float scale, const Affine& toWorld,
                         const Material& material) {
  Brush(*this, sprite.data(), toWorld, material, where).Tiles(where, sprite.size() * scale);
}

void DrawList::DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> corners, const Affine& toWorld,
                             const Material& material) {
  const Brush brush(*this, sprite.data(), toWorld, material);
  // A triangle is a quad with its last corner repeated. One or two corners left over at the end
  // are ignored.
  for (std::size_t i = 2; i < corners.size(); i += 3)
    brush.Quad(corners[i - 2], corners[i - 1], corners[i], corners[i]);
}

void DrawList::DrawQuad(const Sprite& sprite, std::span<const MeshVertex, 4> corners, const Affine& toWorld,
                        const Material& material) {
  Brush(*this, sprite.data(), toWorld, material).Quad(corners[0], corners[1], corners[2], corners[3]);
}

void DrawList::DrawTexture(Texture& texture, const Rect& pixels, const Rect& where, const Affine& toWorld,
                           const Material& material) {
  Brush brush(*this, Sprite().data(), toWorld, material, where);
  // Must precede Patch, since the empty sprite brings no texture and the brush would draw nothing.
  brush.UseTexture(texture, pixels);
  brush.Patch(kWhole, where);
}

void DrawList::PushClip(const Rect& worldRect) {
  // Intersecting with the current clip means that an inner clip can narrow the area but never
  // widen it.
  clips.push_back(visible().Intersection(worldRect));
  clipChanged = true;
}

void DrawList::PopClip() {
  // Needs a matching PushClip before it, as the stack must not be empty.
  clips.pop_back();
  clipChanged = true;
}

void DrawList::AddQuad(Texture* texture, const std::array<GlVertex, 4>& corners, Shading shading) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  if (visible().IsEmpty() || !visible().Overlaps({{left, bottom}, {right, top}})) return;
  if (shading != Shading::picture) {
    // Half the view's width by a tenth of its height is a share of 0.05, below the limit, so the
    // quad goes back to picture and can join its neighbours' run.
    const Vec2 share = visible().Intersection({{left, bottom}, {right, top}}).Size() / view.Size();
    if (share.x * share.y < kLargeShare) shading = Shading::picture;
  }
  if (shading == Shading::picture) shading = WithEffects(corners);
  // Nothing drawn so far would show.
  if (shading == Shading::solid && clips.empty() && Covers(corners, view)) {
    allRuns.clear();
    allVertices.clear();
  }
  // The exchange stands first so that the flag is used up whichever test succeeds. A quad dropped
  // above leaves it set for the next one, which must not join a run with an older clip.
  if (std::exchange(clipChanged, false) || allRuns.empty() || allRuns.back().texture != texture ||
      allRuns.back().shading != shading) {
    allRuns.push_back({texture, clips.empty() ? std::nullopt : std::optional(clips.back()), 0, shading});
  }
  ++allRuns.back().quadCount;
  allVertices.insert(allVertices.end(), corners.begin(), corners.end());
}

}  // namespace tf
