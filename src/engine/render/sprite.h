#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/read.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace tf {

class Texture;
struct Bitmap;

/// The canvas is 1920 units high where the view is 20.
inline constexpr float kCanvasUnitsPerWorldUnit = 96;

/// The margins of a nine-slice, which keep their size while the middle stretches.
struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A cheap handle to a picture, or to none. Lengths are in world units with y up, whichever kind of sheet the picture
/// came from; the empty handle has size 0 and draws nothing.
class Sprite {
 public:
  struct Data {
    std::string name;
    std::shared_ptr<Texture> texture;
    Vec2 uvTopLeft;
    Vec2 uvBottomRight;
    Rect bounds;
    Vec2 sheetPosition;
    Borders borders;
    /// Opaque white all over, so that it can be drawn without reading it.
    bool plain = false;
  };

  Sprite() = default;
  explicit Sprite(std::shared_ptr<const Data> data) : shared(std::move(data)) {}

  /// The sprite "<area>/<sheet>/<name>" of the atlas. An unknown name logs an error and gives the empty handle.
  static Sprite Named(std::string_view name);
  /// The same without the error.
  static Sprite Find(std::string_view name);
  /// As `Find`, for a sprite that content names: where there is none, the check of shipped files notes that
  /// the fault at its place may follow from a damaged index of the atlas.
  static Sprite FindFor(const Node& naming, std::string_view name);
  /// A plain white square of one world unit, for bars, lines and dimming.
  static const Sprite& White();
  /// A centred picture of one canvas unit a pixel, freed with its last handle. Empty unless given a PNG or JPEG.
  static Sprite Decode(std::string_view bytes);
  static Sprite FromBitmap(Bitmap picture);

  explicit operator bool() const { return shared != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& name() const { return data().name; }
  /// Where the picture lies when its pivot is at the origin.
  const Rect& bounds() const { return data().bounds; }
  Vec2 size() const { return bounds().Size(); }
  Vec2 canvasSize() const { return size() * kCanvasUnitsPerWorldUnit; }
  /// From (0, 0) at the bottom left of the picture to (1, 1) at its top right.
  Vec2 pivot() const;
  /// Where the pivot lies from the origin of its sheet: the rest position of a creature's part.
  Vec2 sheetPosition() const { return data().sheetPosition; }
  const Borders& borders() const { return data().borders; }
  bool isSliced() const;

  const Data& data() const { return shared ? *shared : kNone; }

 private:
  static const Data kNone;

  std::shared_ptr<const Data> shared;
};

/// Content gives its name. A field that may stay empty is an `Optional<Sprite>`.
void Read(const Node& node, Sprite& value, const ReadContext& context);
template <>
inline constexpr bool kMustBeSet<Sprite> = true;

}  // namespace tf
