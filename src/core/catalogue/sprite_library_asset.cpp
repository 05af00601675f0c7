/*
 * Finds pictures by tag in the one shared catalogue record.
 */
#include "core/catalogue/sprite_library_asset.h"

#include "core/catalogue/loaded_copy.h"
#include "engine/content/check.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr std::string_view kPath = "catalogue/SpriteLibraryAsset";
const NeededContent kNeeded(kPath);

}  // namespace

const SpriteLibraryAsset& SpriteLibraryAsset::Instance() { return LoadedCopy<SpriteLibraryAsset>(kPath); }

Sprite SpriteLibraryAsset::LoadSprite(std::string_view tag) const {
  const auto index = std::ranges::find(tags, tag) - tags.begin();
  // An unknown tag gives an index equal to Count(tags), which fails this test, as does a tag
  // beyond the end of a shorter sprite list.
  return index < std::min(Count(tags), Count(sprites)) ? sprites[index] : Sprite();
}

REGISTER(SpriteLibraryAsset);

}  // namespace tf
