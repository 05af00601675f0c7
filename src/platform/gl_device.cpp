/*
 * Draws batches of textured and plain quads with OpenGL ES 3, into an off-screen frame that is
 * then shown or straight into the window. Textures are layers of array textures, so that quads
 * from different pages can share one draw call. The device owns the arrays; a texture holds a weak
 * link to its array and the number of its layer. Beginning a frame sets the corner and size that
 * clipping and reading back rely on, so it comes before drawing. The scissor test is off between
 * calls, which the clears and the blit need.
 */
#include "platform/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/log.h"
#include "platform/texture_page.h"

namespace tf {

// One array texture and a record of which of its layers are in use. Deleting it needs the GL
// context to be current still.
struct GlTextureArray {
  ~GlTextureArray() { glDeleteTextures(1, &name); }

  GLuint name = 0;
  int levels = 1;
  std::vector<bool> taken;
};

namespace {

/// Added to the level of detail of every texture read, so that of the two nearest levels the sharper is read.
constexpr float kSharperLevel = -0.45F;

// The view holds its low corner in xy and its high corner in zw: with a view of (0, 0, 320, 180),
// an x of 160 lands on 0, the middle of the frame. The layer and the added colour are flat, so the
// four corners of a quad must agree on them.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 view;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec2 bandsIn;
layout(location = 2) in vec4 tintIn;
layout(location = 3) in vec4 addedIn;
layout(location = 4) in float layerIn;
out vec2 uv;
out vec2 bands;
out vec4 tint;
flat out vec4 added;
flat out float layer;
void main() {
  gl_Position = vec4((positionAndUv.xy - view.xy) / (view.zw - view.xy) * 2.0 - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
  bands = bandsIn;
  tint = tintIn;
  added = addedIn;
  layer = layerIn;
})";

// One mip level is read, at half the cost of blending two; SHARPER takes the sharper of them.
constexpr const char* kEffectsShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray picture;
in vec2 uv;
in vec2 bands;
in vec4 tint;
flat in vec4 added;
flat in float layer;
out vec4 result;
void main() {
  vec4 texel = texture(picture, vec3(uv, layer), SHARPER);
  vec3 rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), added.a);
  vec2 light = max(1.0 - abs(bands), 0.0) * tint.a;
  vec3 fill = added.rgb + light.x * 0.8 + light.y * vec3(0.5, 0.95, 1.0);
  result = vec4(rgb * tint.rgb + fill * (texel.a - rgb), texel.a * tint.a);
})";

// What the one above gives when no effect is in use, at a fraction of its cost without a GPU.
constexpr const char* kPictureShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray picture;
in vec2 uv;
in vec4 tint;
flat in float layer;
out vec4 result;
void main() { result = texture(picture, vec3(uv, layer), SHARPER) * tint; })";

// The colour goes out as it is, and blending does not multiply by alpha, so a translucent tint
// must come with its alpha multiplied in.
constexpr const char* kTintShader = R"(#version 300 es
precision highp float;
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

// The source is taken by value because the placeholder is replaced in it. Two decimals also
// guarantee a decimal point, without which GLSL ES would read an integer. The compile status is
// not asked for here: a shader that fails to compile makes the link fail, which LinkProgram
// reports.
void AttachShader(GLuint program, GLenum kind, std::string source) {
  for (auto at = source.find("SHARPER"); at != source.npos; at = source.find("SHARPER"))
    source.replace(at, std::string_view("SHARPER").size(), fmt::format("{:.2f}", kSharperLevel));
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader; it lives on for as long as the program has it attached.
  glDeleteShader(shader);
}

std::string_view Renderer() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The name is null when no context is current.
  return renderer ? renderer : "";
}

// Mesa's software drivers name themselves so.
bool IsSoftware() {
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast"},
                             [](std::string_view driver) { return Renderer().find(driver) != std::string_view::npos; });
}

GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    Log::Fatal(fmt::format("The graphics driver refuses the sprite shader: {}", reason.data()));
  }
  return program;
}

// Ties the attribute to the buffer bound to GL_ARRAY_BUFFER at the time of the call, so the caller
// binds that first. Bytes are normalised, so 255 reaches the shader as 1.0.
void DeclareAttribute(GLuint location, int count, GLenum type, int stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride, std::bit_cast<const void*>(offset));
}

// Replaces the whole store of the buffer and leaves it bound. A fresh store spares the driver from
// waiting for draws that still read the old one.
template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

}  // namespace

// When the array has been dropped already, there is no layer to give back. The freed layer keeps
// its old pixels until a later texture writes over them.
GlTexture::~GlTexture() {
  if (const auto owner = array.lock()) owner->taken[layer] = false;
}

// Uploads full-width rows from the given row down, then halves them for each further mip level: 64
// rows at row 128 become 16 rows at row 32 on level 2. The first level of the array is its kept
// level, so the rows must come already reduced to that size. The array must still exist.
void GlTexture::Write(int top, const Bitmap& rows) {
  const auto owner = array.lock();
  glBindTexture(GL_TEXTURE_2D_ARRAY, owner->name);
  Bitmap smaller;
  for (int level = 0; level < owner->levels; ++level) {
    // Each level is made from the one before it, and the first from the caller's rows, which are
    // not copied.
    if (level > 0) smaller = (level == 1 ? rows : smaller).Halved();
    const Bitmap& source = level == 0 ? rows : smaller;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, top >> level, layer, source.width, source.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, source.pixels.data());
  }
}

// Unless told otherwise, a software driver keeps only pages that are drawn, at reduced detail
// where that is enough, and other drivers get room for every page at full detail.
GlDevice::GlDevice(int everyPage, std::optional<PageRoom> room)
    : pictureProgram(LinkProgram(kPictureShader)),
      effectsProgram(LinkProgram(kEffectsShader)),
      tintProgram(LinkProgram(kTintShader)),
      everyPage(everyPage),
      room(room.value_or(IsSoftware() ? PageRoom::drawnPages : PageRoom::everyPage)),
      stepsByLength(Renderer().find("llvmpipe") != std::string_view::npos) {
  // Colours carry their alpha multiplied in: half-transparent white, 0.5 in all four channels,
  // gives 0.5 over black.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colorBuffer);
  glGenVertexArrays(1, &vertexArray);
  for (GLuint* buffer : {&vertexBuffer, &layerBuffer, &indexBuffer}) glGenBuffers(1, buffer);

  // The vertex array stays bound from here on. It remembers the attributes below and also the
  // index buffer that Upload binds, so drawing binds neither again.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DeclareAttribute(0, 4, GL_FLOAT, sizeof(GlVertex), offsetof(GlVertex, x));
  DeclareAttribute(1, 2, GL_FLOAT, sizeof(GlVertex), offsetof(GlVertex, shine));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(GlVertex), offsetof(GlVertex, tint));
  DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(GlVertex), offsetof(GlVertex, added));
  // Layers have a buffer of their own because Upload works them out from the texture of each run;
  // the caller's vertices do not hold them.
  glBindBuffer(GL_ARRAY_BUFFER, layerBuffer);
  DeclareAttribute(4, 1, GL_FLOAT, sizeof(float), 0);
}

// The arrays are not deleted here but by their own destructors, as the members go after this body.
// The context must be current until then.
GlDevice::~GlDevice() {
  for (GLuint* buffer : {&vertexBuffer, &layerBuffer, &indexBuffer}) glDeleteBuffers(1, buffer);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteRenderbuffers(1, &colorBuffer);
  glDeleteFramebuffers(1, &framebuffer);
  for (const GLuint program : {pictureProgram, effectsProgram, tintProgram}) glDeleteProgram(program);
}

// Storage made this way cannot be resized, so more room means a new array. Levels finer than the
// kept one are left out: with a kept level of 2, a width of 1024 is stored as 256, with two mip
// levels fewer. A texture narrower or lower than the page padding gets a single level.
std::shared_ptr<GlTextureArray> GlDevice::AddArray(int width, int height, int layers, int keptLevel) {
  auto array = std::make_shared<GlTextureArray>();
  array->levels = std::min(width, height) >= kPagePadding ? kMipLevels - keptLevel : 1;
  array->taken.resize(layers);
  glGenTextures(1, &array->name);
  glBindTexture(GL_TEXTURE_2D_ARRAY, array->name);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, array->levels, GL_RGBA8, width >> keptLevel, height >> keptLevel, layers);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return arrays.emplace_back(std::move(array));
}

// The level that a driver reads is 0 up to a level of detail of 0.5, and the nearest one beyond. Software drivers work
// the logarithm out roughly: from the float's exponent and mantissa alone, which reads up to 0.09 low between powers of
// two, or closely, so the lower of the two is taken, and a little less.
int GlDevice::SampledLevel(const glm::mat2& texelSteps) const {
  constexpr float kLeeway = 0.01F;
  const glm::vec2 across = texelSteps[0], up = texelSteps[1];
  // The step is how far the texture moves from one pixel to the next. Most drivers' figure is
  // bounded from below here by the largest single component, which is never more than the length.
  const float longest = stepsByLength
                            ? std::max(glm::length(across), glm::length(up))
                            : std::max({std::abs(across.x), std::abs(across.y), std::abs(up.x), std::abs(up.y)});
  int exponent = 0;
  // frexp gives a mantissa from 0.5 up to 1; doubled, it runs from 1 up to 2, and the exponent
  // drops by one to match.
  const float mantissa = 2 * std::frexp(longest, &exponent);
  const float rough = static_cast<float>(exponent - 1) + mantissa - 1;
  // For a step of 3 the logarithm is 1.585 and the rough one 1.5, so the detail is 1.5 - 0.45 -
  // 0.01 = 1.04, which reads level 1.
  const float detail = std::min(std::log2(longest), rough) + kSharperLevel - kLeeway;
  // Written as a negation so that a detail that is not a number gives level 0 as well.
  if (!(detail > 0.5F)) return 0;
  // Rounds to the nearest level with halves going down: 1.5 gives 1 and 1.54 gives 2. The cap
  // keeps the cast in range for a huge step; the result may still be kMipLevels, which KeptLevel
  // clamps.
  return static_cast<int>(std::ceil(std::min(detail, static_cast<float>(kMipLevels)) + 0.5F)) - 1;
}

int GlDevice::KeptLevel(int sampled) const {
  return room == PageRoom::everyPage ? 0 : std::clamp(sampled, 0, kPageLevels - 1);
}

// Works in three steps: drop the arrays that are too small, make the driver release them, and only
// then allocate, so that old and new do not take up memory together. It overwrites the vertex and
// layer buffers on the way, so it must not run in the middle of a Draw.
void GlDevice::MakeRoomForPages(std::span<const PageCount, kPageLevels> counts) {
  std::array<bool, kPageLevels> replaced{};
  for (int level = 0; level < kPageLevels; ++level) {
    const auto& array = pages[level];
    const int arriving = counts[level].arriving;
    // Where there is room for every page, an array that exists counts as fitting. Otherwise free
    // layers decide: with 10 layers and 8 of them taken, 3 arriving pages do not fit.
    const bool fits = array && (room == PageRoom::everyPage || std::ranges::count(array->taken, false) >= arriving);
    replaced[level] = arriving > 0 && !fits;
    // The pages that the old array drops are read again when they are next drawn.
    if (replaced[level]) std::erase(arrays, std::exchange(pages[level], nullptr));
  }
  if (std::ranges::none_of(replaced, std::identity{})) return;
  LetGoOfTextures();
  for (int level = 0; level < kPageLevels; ++level) {
    if (!replaced[level]) continue;
    // Sized by what is drawn now and not by the old array, so a replacement can be smaller too.
    const int wanted = counts[level].drawn + kSparePages;
    const int layers = room == PageRoom::everyPage ? std::max(everyPage, wanted) : wanted;
    pages[level] = AddArray(kPageSize, kPageSize, layers, level);
  }
}

// A software driver holds on to the textures of the last frames that it drew until it has finished drawing more, which
// would keep the old array beside the new. A few finished frames of one triangle without a texture, clipped away, make
// it let go.
void GlDevice::LetGoOfTextures() {
  constexpr int kFramesHeld = 4;
  constexpr std::array kCorners{GlVertex{.x = 0, .y = 0}, GlVertex{.x = 1, .y = 0}, GlVertex{.x = 0, .y = 1}};
  constexpr std::array<float, kCorners.size()> kLayers{};
  Fill<GlVertex>(GL_ARRAY_BUFFER, vertexBuffer, kCorners, GL_STREAM_DRAW);
  Fill<float>(GL_ARRAY_BUFFER, layerBuffer, kLayers, GL_STREAM_DRAW);
  glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
  Shade(Shading::picture, {0, 0, 2, 2});
  glEnable(GL_SCISSOR_TEST);
  // An empty box rejects every pixel, so the frame that is bound stays as it was.
  glScissor(0, 0, 0, 0);
  for (int frame = 0; frame < kFramesHeld; ++frame) {
    glDrawArrays(GL_TRIANGLES, 0, kCorners.size());
    glFinish();
  }
  glDisable(GL_SCISSOR_TEST);
}

int GlDevice::pageCapacity(int keptLevel) const {
  return pages[keptLevel] ? static_cast<int>(pages[keptLevel]->taken.size()) : 0;
}

// A page goes into a free layer of the shared array for its level. With no such layer, or for any
// other size, the texture gets an array of its own with one layer.
std::unique_ptr<GlTexture> GlDevice::CreateTexture(int width, int height, int keptLevel) {
  // Arrays outside the page arrays have one layer, so a free layer 0 means that their texture is
  // gone. They are swept here because a texture's destructor only clears its flag.
  std::erase_if(arrays, [&](const auto& array) { return std::ranges::count(pages, array) == 0 && !array->taken[0]; });
  const bool pageSized = width == kPageSize && height == kPageSize;
  const int level = pageSized ? keptLevel : 0;
  const auto& shared = pageSized ? pages[level] : nullptr;
  // A full array gives an index equal to its layer count, and no array gives -1; the next line
  // turns both down.
  const auto spare = shared ? std::ranges::find(shared->taken, false) - shared->taken.begin() : -1;
  const bool shares = spare >= 0 && spare < std::ssize(shared->taken);
  const auto array = shares ? shared : AddArray(width, height, 1, level);
  const int layer = shares ? static_cast<int>(spare) : 0;
  array->taken[layer] = true;
  return std::make_unique<GlTexture>(array, layer);
}

void GlDevice::BeginFrame(glm::ivec2 frameSize, glm::vec4 background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The buffer is allocated again only when the size changes.
  if (std::exchange(bufferSize, frameSize) != frameSize) {
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frameSize.x, frameSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  }
  corner = {0, 0};
  size = frameSize;
  inWindow = false;
  Clear(background);
}

// Draws without the off-screen buffer, so Show is not needed afterwards. The whole window is
// cleared to black first, which leaves bars around a smaller frame.
void GlDevice::BeginWindowFrame(glm::ivec2 frameCorner, glm::ivec2 frameSize, glm::vec4 background) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  corner = frameCorner;
  size = frameSize;
  inWindow = true;
  // A clear ignores the viewport but obeys the scissor box, which keeps the background off the
  // bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  Clear(background);
  glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Clear(glm::vec4 background) {
  glViewport(corner.x, corner.y, size.x, size.y);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  calls = 0;
}

// There must be four vertices for each quad of the runs, in the order of the runs. Every run needs
// a texture, even one whose shading reads none, since its layer is looked up here.
void GlDevice::Upload(std::span<const GlVertex> vertices, std::span<const GlRun> runs) {
  std::vector<float> layers;
  layers.reserve(vertices.size());
  for (const GlRun& run : runs)
    layers.insert(layers.end(), run.quadCount * std::size_t{4}, static_cast<float>(run.texture->layer));
  Fill(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STREAM_DRAW);
  Fill<float>(GL_ARRAY_BUFFER, layerBuffer, layers, GL_STREAM_DRAW);

  const int quads = static_cast<int>(vertices.size() / 4);
  // The indices follow the same pattern for any quads, so they are refilled only when there are
  // too few. Room for twice as many is made: 100 quads after a store for 60 give indices for 200.
  if (quads <= indexedQuads) return;
  indexedQuads = 2 * quads;
  std::vector<GLuint> indices;
  for (int quad = 0; quad < indexedQuads; ++quad) {
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
  }
  Fill<GLuint>(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
}

// The view is set each time because every program has its own copy of the uniform. Solid quads
// cover what is behind them, so blending is turned off for them.
void GlDevice::Shade(Shading shading, glm::vec4 view) const {
  const GLuint program = shading == Shading::picture   ? pictureProgram
                         : shading == Shading::effects ? effectsProgram
                                                       : tintProgram;
  glUseProgram(program);
  glUniform4f(glGetUniformLocation(program, "view"), view.x, view.y, view.z, view.w);
  (shading == Shading::solid ? glDisable : glEnable)(GL_BLEND);
}

void GlDevice::Clip(const std::optional<glm::vec4>& clip, glm::vec4 view) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const glm::vec4 origin(view.x, view.y, view.x, view.y);
  const glm::vec2 scale = glm::vec2(size) / glm::vec2(view.z - view.x, view.w - view.y);
  // Edges are rounded, not widths, so clips that share an edge meet without a gap. With a view of
  // (0, 0, 320, 180) on 640 by 360 pixels, a clip of (10, 10, 50, 30) becomes (20, 20, 100, 60), a
  // box of 80 by 40.
  const glm::ivec4 box(glm::round((*clip - origin) * glm::vec4(scale, scale)));
  glEnable(GL_SCISSOR_TEST);
  // A negative width or height is an error in GL, so an inside-out clip becomes an empty box.
  glScissor(corner.x + box.x, corner.y + box.y, std::max(0, box.z - box.x), std::max(0, box.w - box.y));
}

// Joins neighbouring runs into one draw call while clip, array and kind of shading agree. Runs are
// never reordered, so later quads still cover earlier ones.
void GlDevice::Draw(std::span<const GlVertex> vertices, std::span<const GlRun> runs, glm::vec4 view) {
  if (runs.empty()) return;
  Upload(vertices, runs);
  std::size_t drawnQuads = 0;
  for (auto run = runs.begin(); run != runs.end(); ++calls) {
    const GlRun& first = *run;
    const auto array = first.texture->array.lock();
    const auto batches = [&](const GlRun& next) {
      return next.clip == first.clip && IsTextured(next.shading) == IsTextured(first.shading) &&
             (IsTextured(first.shading) || next.shading == first.shading) && next.texture->array.lock() == array;
    };
    // A few quads with effects take the whole batch to the dearer shader, which is cheaper than breaking it.
    int quads = 0;
    Shading shading = first.shading;
    for (; run != runs.end() && batches(*run); ++run) {
      quads += run->quadCount;
      // Picture quads in such a batch look the same only if their added colour is zero and both
      // their bands are at least 1 from zero.
      if (run->shading == Shading::effects) shading = Shading::effects;
    }
    Shade(shading, view);
    Clip(first.clip, view);
    glBindTexture(GL_TEXTURE_2D_ARRAY, array->name);
    // The offset is in bytes: after 10 quads it is 6 * 10 * 4 = 240.
    glDrawElements(GL_TRIANGLES, 6 * quads, GL_UNSIGNED_INT,
                   std::bit_cast<const void*>(6 * drawnQuads * sizeof(GLuint)));
    drawnQuads += quads;
  }
  glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Show(glm::ivec2 shownCorner, glm::ivec2 shownSize) {
  // Only the drawing side is bound to the window; the reading side stays on the buffer that
  // BeginFrame bound, from which the blit copies.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, size.x, size.y, shownCorner.x, shownCorner.y, shownCorner.x + shownSize.x,
                    shownCorner.y + shownSize.y, GL_COLOR_BUFFER_BIT, shownSize == size ? GL_NEAREST : GL_LINEAR);
}

// Reads whichever frame was begun last, also after Show. A window frame has to be read before the
// window swaps its buffers.
Bitmap GlDevice::ReadFrame() {
  Bitmap frame(size.x, size.y);
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
  // GL gives the bottom row first, so rows are swapped in pairs from the outside in; of 5 rows the
  // middle one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&frame.At(0, y), &frame.At(0, y) + size.x, &frame.At(0, size.y - 1 - y));
  }
  return frame;
}

}  // namespace tf
