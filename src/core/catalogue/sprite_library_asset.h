#pragma once

#include "engine/content/record.h"
#include "engine/render/sprite.h"

namespace tf {

/// Pictures that code asks for by tag. The two lists run side by side.
class SpriteLibraryAsset : public Record {
 public:
  std::vector<Sprite> sprites;
  std::vector<std::string> tags;

  static const SpriteLibraryAsset& Instance();
  static Sprite GetSprite(std::string_view tag) { return Instance().LoadSprite(tag); }

  /// No picture for an unknown tag.
  Sprite LoadSprite(std::string_view tag) const;

  DESCRIBE(SpriteLibraryAsset, Record, sprites, tags)
};

}  // namespace tf
