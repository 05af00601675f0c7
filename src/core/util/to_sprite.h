#pragma once

#include <utility>

#include "engine/render/sprite.h"
#include "platform/bitmap.h"

namespace tf::GameExtension {

/// A sprite over the whole picture, with its pivot at the centre.
inline Sprite ToSprite(Bitmap picture) { return Sprite::FromBitmap(std::move(picture)); }

}  // namespace tf::GameExtension
