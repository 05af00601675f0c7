/*
 * Measures and draws glyphs with SDL_ttf. The font's bytes are loaded once and opened as two
 * faces. One stays at a large fixed size and answers for advances and kernings, which are cached
 * as fractions of the font size; the other is resized for each bitmap. A bad file ends the program
 * when a font is constructed, so a caller that wants the reason instead asks for the fault first.
 */
#include "platform/font.h"

#include <SDL_ttf.h>

#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

// The library measures in whole pixels; at this size their rounding is lost.
constexpr int kMeasuringSize = 2048;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library reads the font as it goes, so the bytes must outlive the face.
Face FaceOf(const std::string& bytes) {
  if (TTF_Init() != 0) return {nullptr, &TTF_CloseFont};
  // The 1 hands the reader over to the library, which frees it along with the face.
  return {TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize),
          &TTF_CloseFont};
}

std::string ReadFont(const std::filesystem::path& file) {
  auto bytes = Files::Load(file, FileKind::font);
  if (!bytes) Log::Fatal(fmt::format("Cannot read the font {}: {}", file.string(), bytes.failure().message));
  return std::move(*bytes);
}

Face Open(const std::string& bytes, const std::filesystem::path& file) {
  Face face = FaceOf(bytes);
  if (!face) Log::Fatal(fmt::format("Cannot open the font {}: {}", file.string(), TTF_GetError()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
  // The pitch counts bytes and may exceed four times the width, so rows are stepped in bytes.
  // Alpha is the top byte of a pixel.
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      // The union with an empty rectangle is the other one, so the first inked pixel starts the
      // box. Without ink the box stays zero.
      if (CoverageAt(surface, x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  return ink;
}

}  // namespace

struct Font::Faces {
  Faces(std::string read, const std::filesystem::path& file)
      : bytes(std::move(read)), measuring(Open(bytes, file)), drawing(Open(bytes, file)) {}

  // Declared before the faces, so it is built before them and destroyed after them; both read from
  // it.
  std::string bytes;
  Face measuring;
  Face drawing;
};

Font::Font(const std::filesystem::path& file) : faces(new Faces(ReadFont(file), file)) {}

std::optional<std::string> Font::FaultIn(const std::filesystem::path& file) {
  auto bytes = Files::Load(file, FileKind::font);
  if (!bytes) return bytes.failure().message;
  if (!FaceOf(*bytes)) return fmt::format("not a font that can be read: {}", TTF_GetError());
  return std::nullopt;
}

Font::~Font() = default;

bool Font::Has(char32_t letter) { return TTF_GlyphIsProvided32(faces->measuring.get(), letter) != 0; }

float Font::Advance(char32_t letter) {
  const auto [entry, isNew] = advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 1024 pixels at the measuring size is kept as 0.5, which is 16 pixels at a font
    // size of 32.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  const auto [entry, isNew] = kernings.try_emplace({left, right});
  if (isNew) {
    entry->second =
        static_cast<float>(TTF_GetFontKerningSizeGlyphs32(faces->measuring.get(), left, right)) / kMeasuringSize;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t letter, int size, int outline) {
  TTF_Font* face = faces->drawing.get();
  // The last call may have left an outline set, and the measures below are those of the bare
  // glyph.
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, size);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
  // Where the library puts the pen on the surface that it renders.
  const int penX = std::max(0, -left) + outline;
  const int penY = std::max(TTF_FontAscent(face), top) + outline;
  TTF_SetFontOutline(face, outline);
  const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), &SDL_FreeSurface);
  if (!surface) return {};

  const SDL_Rect ink = InkOf(*surface);
  // With an ascent of 30 and an outline of 2 the pen is on row 32, so ink that starts on row 10
  // has a top of 22.
  GlyphBitmap glyph{.width = ink.w, .height = ink.h, .left = ink.x - penX, .top = penY - ink.y};
  glyph.coverage.reserve(static_cast<std::size_t>(ink.w) * ink.h);
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x) glyph.coverage.push_back(CoverageAt(*surface, x, y));
  }
  return glyph;
}

}  // namespace tf
