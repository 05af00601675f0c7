#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/image.h"

namespace tf {

/// Shows an icon at its own size.
class ImageSprite : public Component {
 public:
  Ref<Image> image;

  void Setup(const Sprite& icon);

  DESCRIBE(ImageSprite, Component, image)
};

/// Shows one of several pictures in the image on its object.
class ImageUI : public Component {
 public:
  std::vector<Sprite> sprs;
  /// Also takes the picture's size.
  bool updateImage = true;

  /// An index out of range keeps the picture.
  void SetIndex(int index);

  DESCRIBE(ImageUI, Component, sprs, updateImage, SetIndex)
};

/// Reaches the material of the image on its object, by the names of its values.
class ImageMaterial : public Component {
 public:
  Vec2 mainOffset() const { return material().offset; }
  void SetMainOffset(Vec2 value) { material().offset = value; }
  float GetFloat(std::string_view nameID) const { return material().GetFloat(nameID); }
  void SetFloat(std::string_view nameID, float value) { material().SetFloat(nameID, value); }
  void SetColor(std::string_view nameID, Color value) { material().SetColor(nameID, value); }

  std::string Validate() const override { return Get<Image>() ? "" : "needs an Image beside it"; }

 private:
  Material& material() const { return Get<Image>()->material; }

  DESCRIBE(ImageMaterial, Component)
};

}  // namespace tf
