#pragma once

#include <array>
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"
#include "platform/gl_vertex.h"
#include "platform/texture_page.h"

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

  /// The finest mip level that a triangle reads, given the texels that a step of one pixel across the frame and one up
  /// it cross (the columns): 0 where it is drawn at half its size or larger, 1 at about half, and so on.
  int SampledLevel(const glm::mat2& texelSteps) const;
  /// The finest level that a page-sized texture keeps on the device when level `sampled` is the finest that a frame
  /// reads from it. With `drawnPages` room, a page that is only ever drawn small keeps a quarter of the pixels.
  int KeptLevel(int sampled) const;

  /// The page-sized textures of a frame that are kept from one level: those drawn, and of those the ones that are not
  /// on the device at that level.
  struct PageCount {
    int drawn = 0;
    int arriving = 0;
  };
  /// Before the frame's first upload, by kept level. Where an array of a level has no room for those that arrive, a
  /// new one takes the place of the old, whose textures are lost. With `everyPage` room the array is made on the
  /// first frame and never replaced: a page-sized texture beyond it draws apart.
  void MakeRoomForPages(std::span<const PageCount, kPageLevels> pages);
  /// Its pixels are undefined until they are written. A page-sized texture shares the array of its kept level while
  /// it has room, and draws apart otherwise. From a kept level of 1 the texture holds half the width and height.
  std::unique_ptr<GlTexture> CreateTexture(int width, int height, int keptLevel = 0);
  /// Page-sized textures that the array of a kept level can hold.
  int pageCapacity(int keptLevel = 0) const;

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
  /// Whether the frame begun last is drawn straight into the window.
  bool isInWindow() const { return inWindow; }

  /// Since BeginFrame.
  int drawCalls() const { return calls; }

 private:
  /// Room for one more page, so that a page that comes into view seldom costs reading the others again.
  static constexpr int kSparePages = 1;

  std::shared_ptr<GlTextureArray> AddArray(int width, int height, int layers, int keptLevel = 0);
  void LetGoOfTextures();
  void Upload(std::span<const GlVertex> vertices, std::span<const GlRun> runs);
  void Shade(Shading shading, glm::vec4 view) const;
  void Clip(const std::optional<glm::vec4>& clip, glm::vec4 view);
  void Clear(glm::vec4 background);

  unsigned pictureProgram = 0, effectsProgram = 0, tintProgram = 0;
  unsigned vertexArray = 0, vertexBuffer = 0, layerBuffer = 0, indexBuffer = 0;
  unsigned framebuffer = 0, colorBuffer = 0;
  glm::ivec2 corner{0, 0}, size{0, 0}, bufferSize{0, 0};
  bool inWindow = false;
  int indexedQuads = 0;
  int calls = 0;
  int everyPage = 0;
  PageRoom room = PageRoom::everyPage;
  /// Whether the driver measures a pixel's step in texels by its length, so that turning a quad keeps its level. Others
  /// may take the largest of its parts, which turning makes smaller.
  bool stepsByLength = false;
  /// By kept level.
  std::array<std::shared_ptr<GlTextureArray>, kPageLevels> pages;
  std::vector<std::shared_ptr<GlTextureArray>> arrays;
};

}  // namespace tf
