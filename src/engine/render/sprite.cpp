/*
 * Turns names and encoded pictures into sprite handles. Lookups by name all end in Find, which
 * copies the handle out of the shipped atlas's index, while decoded pictures get a texture of
 * their own through FromBitmap. Failure gives the empty handle, and the callers of Find differ in
 * whom they tell about it.
 */
#include "engine/render/sprite.h"

#include "engine/content/leaning.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/global.h"
#include "platform/jpeg.h"
#include "platform/log.h"

namespace tf {

const Sprite::Data Sprite::kNone;

Sprite Sprite::Named(std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) Log::Error("There is no sprite \"{}\"", name);
  return sprite;
}

Sprite Sprite::Find(std::string_view name) {
  const auto& sprites = Atlas::Shipped().sprites;
  const auto found = sprites.find(name);
  return found == sprites.end() ? Sprite() : found->second;
}

Sprite Sprite::FindFor(const Node& naming, std::string_view name) {
  Sprite sprite = Find(name);
  if (!sprite) Global<Leaning>().Missed(naming, "atlas/index.txt");
  return sprite;
}

const Sprite& Sprite::White() {
  // Looked up once, on the first call; were the name missing then, the empty handle would stay.
  static const Sprite kSquare = Named("common/white");
  return kSquare;
}

Sprite Sprite::Decode(std::string_view bytes) {
  auto picture = Bitmap::DecodePng(bytes, kPageSize);
  if (!picture) picture = DecodeJpeg(bytes, kPageSize);
  return picture ? FromBitmap(std::move(*picture)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap picture) {
  // At 96 pixels to a world unit, a 192 by 96 picture measures 2 by 1.
  const Vec2 size = Vec2(picture.width, picture.height) / kCanvasUnitsPerWorldUnit;
  return Sprite(std::make_shared<Data>(Data{.texture = std::make_shared<Texture>(std::move(picture)),
                                            .uvBottomRight = {1, 1},
                                            .bounds = Rect::Around({}, size)}));
}

// The pivot is the origin of the bounds, so an extent from -1 to 3 has it at 1 / 4. The empty
// handle is kept out because its size of 0 would be the divisor.
Vec2 Sprite::pivot() const { return shared ? -bounds().min / size() : Vec2(); }

bool Sprite::isSliced() const { return borders().left + borders().top + borders().right + borders().bottom > 0; }

void Read(const Node& node, Sprite& value, const ReadContext& /*context*/) {
  value = Sprite::FindFor(node, node.text);
  if (!value) node.Expected("the name of a sprite in art/");
}

}  // namespace tf
