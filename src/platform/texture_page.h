#pragma once

namespace tf {

/// The width and height of an atlas page. All textures of this size draw in one batch.
inline constexpr int kPageSize = 2048;

/// Each texture is kept at full, half and quarter size.
inline constexpr int kMipLevels = 3;

/// A page-sized texture is kept on the device from its full size, or from half its size when it is only drawn small.
inline constexpr int kPageLevels = 2;

/// The pixels that make one of the smallest level. Pictures padded by it and aligned to it never bleed together.
inline constexpr int kPagePadding = 1 << (kMipLevels - 1);

}  // namespace tf
