#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "platform/gl_vertex.h"

namespace tf {

/// A corner of a free shape. `uv` runs from (0, 0) at the bottom left of the sprite to (1, 1) at its top right.
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

/// What one camera sees in one frame, back to front. Every shape is given in local space, with the transform that
/// takes it to the world. An empty sprite draws nothing. It is plain data and needs no GL.
class DrawList {
 public:
  /// Consecutive quads that share a texture, a shading and a clip.
  struct Run {
    Texture* texture = nullptr;
    std::optional<Rect> clip;
    int quadCount = 0;
    Shading shading = Shading::picture;
  };

  /// Empties the list for a camera that sees `view` of the world.
  void Begin(const Rect& view, float pixelsPerUnit = kCanvasUnitsPerWorldUnit);
  /// Pixels of the frame to a world unit.
  float pixelsPerUnit() const { return density; }
  /// The part of the world where drawing shows: the view within the current clip.
  const Rect& visible() const { return clips.empty() ? view : clips.back(); }

  /// At its own size, with its pivot at the origin.
  void Draw(const Sprite& sprite, const Affine& toWorld, const Material& material);
  void DrawStretched(const Sprite& sprite, const Rect& where, const Affine& toWorld, const Material& material);
  /// Stretches `part` of the sprite (in uv) over `where`.
  void DrawPart(const Sprite& sprite, const Rect& part, const Rect& where, const Affine& toWorld,
                const Material& material);
  /// As a nine-slice. Borders are multiplied by `scale` (kCanvasUnitsPerWorldUnit in a canvas) and shrink to fit.
  void DrawSliced(const Sprite& sprite, const Rect& where, float scale, const Affine& toWorld,
                  const Material& material);
  /// Repeats the sprite, `scale` times its own size, from the bottom left of `where`. Unseen tiles cost nothing.
  void DrawTiled(const Sprite& sprite, const Rect& where, float scale, const Affine& toWorld, const Material& material);
  /// Three corners a triangle. The material's offset has no effect.
  void DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> corners, const Affine& toWorld,
                     const Material& material);
  /// Four corners in order round the shape. The material's offset has no effect.
  void DrawQuad(const Sprite& sprite, std::span<const MeshVertex, 4> corners, const Affine& toWorld,
                const Material& material);
  /// Stretches `pixels` of a texture (y down from its top row) over `where`. The texture must outlive the frame.
  void DrawTexture(Texture& texture, const Rect& pixels, const Rect& where, const Affine& toWorld,
                   const Material& material);

  /// Until the matching PopClip, nothing shows outside `worldRect`. Clips nest.
  void PushClip(const Rect& worldRect);
  void PopClip();

  /// Multiplies the alpha of all that is drawn from now on. Whoever changes it puts it back.
  float opacity = 1;

  const std::vector<Run>& runs() const { return allRuns; }
  /// Four to a quad, in world space.
  const std::vector<GlVertex>& vertices() const { return allVertices; }

 private:
  class Brush;

  void AddQuad(Texture* texture, const std::array<GlVertex, 4>& corners, Shading shading = Shading::picture);

  Rect view;
  float density = 0;
  std::vector<Rect> clips;
  bool clipChanged = false;
  std::vector<Run> allRuns;
  std::vector<GlVertex> allVertices;
};

}  // namespace tf
