/*
 * Puts sprites into Image components, at the sprite's own size where wanted; a missing Image or a
 * bad index changes nothing in ImageUI.
 */
#include "core/widgets/image_parts.h"

#include "engine/content/register.h"

namespace tf {

REGISTER(ImageSprite, ImageUI, ImageMaterial);

void ImageSprite::Setup(const Sprite& icon) {
  image->sprite = icon;
  image->SetNativeSize();
}

void ImageUI::SetIndex(int index) {
  auto* image = Get<Image>();
  if (!image || index < 0 || index >= Count(sprs)) return;
  image->sprite = sprs[index];
  if (updateImage) image->SetNativeSize();
}

}  // namespace tf
