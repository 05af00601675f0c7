#pragma once

#include <optional>
#include <string_view>

#include "platform/bitmap.h"

namespace tf {

/// Nothing when the bytes are not a whole JPEG, or the picture is wider or higher than `sizeLimit`.
std::optional<Bitmap> DecodeJpeg(std::string_view bytes, int sizeLimit);

}  // namespace tf
