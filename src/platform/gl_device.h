#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"
#include "platform/gl_vertex.h"

namespace tf {

class GlDevice;
struct GlTextureArray;

/// One layer of a texture array, with its mip levels. It may outlive its device, and is then of no use.
class GlTexture {
 public:
  GlTexture(std::weak_ptr<GlTextureArray> array, int layer) : array(std::move(array)), layer(layer) {}
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  bool IsLost() const { return array.expired(); }
  /// Replaces whole rows from `top`, which is a multiple of kPagePadding.
  void Write(int top, const Bitmap& rows);

 private:
  friend class GlDevice;

  std::weak_ptr<GlTextureArray> array;
  int layer;
};

/// Consecutive quads of one texture. The clip is left, bottom, right and top, in the space of the vertices.
struct GlRun {
  const GlTexture* texture = nullptr;
  std::optional<glm::vec4> clip;
  int quadCount = 0;
  Shading shading = Shading::picture;
};

/// Draws quads into a frame of its own, with the GL context that is current for all its life.
/// Page-sized textures are layers of one array: they batch, and a pixel still costs a single texture read, which is
/// what matters where there is no GPU.
class GlDevice {
 public:
  /// How many layers the array gives the pages.
  enum class PageRoom {
    /// Every page that may be drawn, from the first frame on, so that no page ever has to be read again.
    everyPage,
    /// The pages of the frame and a spare one. A software driver keeps every layer in the program's memory from the
    /// start, taken or not, so there memory matters more than reading a page again.
    drawnPages,
  };

  /// `everyPage` counts the page-sized textures that may ever be drawn. The room is `drawnPages` where the driver
  /// draws in software, unless `room` is given.
  explicit GlDevice(int everyPage, std::optional<PageRoom> room = std::nullopt);
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  /// Before the frame's first upload: `drawn` page-sized textures appear in it, of which `arriving` are not on the
  /// device. When the array has no room for those, a new one takes the place of the old, whose textures are lost.
  /// With `everyPage` room that happens once, on the first frame.
  void MakeRoomForPages(int drawn, int arriving);
  /// Its pixels are undefined until they are written. A page-sized texture shares the array while it has room, and
  /// draws apart otherwise.
  std::unique_ptr<GlTexture> CreateTexture(int width, int height);
  /// Page-sized textures that the array can hold.
  int pageCapacity() const;

  /// Into a frame of its own, for ReadFrame or Show.
  void BeginFrame(glm::ivec2 frameSize, glm::vec4 background);
  /// Straight into the window at `corner`, blacking out the rest of it: at full size that saves copying the frame.
  void BeginWindowFrame(glm::ivec2 corner, glm::ivec2 frameSize, glm::vec4 background);
  /// `view` is the left, bottom, right and top that fill the frame.
  void Draw(std::span<const GlVertex> vertices, std::span<const GlRun> runs, glm::vec4 view);
  /// Stretches the frame over a part of the window, and blacks out the rest.
  void Show(glm::ivec2 corner, glm::ivec2 shownSize);
  /// Of the frame begun last, off screen or in the window.
  Bitmap ReadFrame();

  /// Since BeginFrame.
  int drawCalls() const { return calls; }

 private:
  /// Room for one more page, so that a page that comes into view seldom costs reading the others again.
  static constexpr int kSparePages = 1;

  std::shared_ptr<GlTextureArray> AddArray(int width, int height, int layers);
  void LetGoOfTextures();
  void Upload(std::span<const GlVertex> vertices, std::span<const GlRun> runs);
  void Shade(Shading shading, glm::vec4 view) const;
  void Clip(const std::optional<glm::vec4>& clip, glm::vec4 view);
  void Clear(glm::vec4 background);

  unsigned pictureProgram = 0, effectsProgram = 0, tintProgram = 0;
  unsigned vertexArray = 0, vertexBuffer = 0, layerBuffer = 0, indexBuffer = 0;
  unsigned framebuffer = 0, colorBuffer = 0;
  glm::ivec2 corner{0, 0}, size{0, 0}, bufferSize{0, 0};
  int indexedQuads = 0;
  int calls = 0;
  int everyPage = 0;
  PageRoom room = PageRoom::everyPage;
  std::shared_ptr<GlTextureArray> pages;
  std::vector<std::shared_ptr<GlTextureArray>> arrays;
};

}  // namespace tf
