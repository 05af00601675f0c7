#pragma once

#include <string_view>

#include "engine/content/describe.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace tf {

struct Node;
struct ReadContext;

/// How a picture is coloured. The values travel with each vertex, so differing materials still share a batch.
/// Content gives either the values or the name of a preset in content/engine/materials.yaml.
struct Material {
  /// Multiplies the picture. By name, "_Color".
  Color tint = kWhite;
  /// Fills in what the picture lacks of white; its alpha is ignored. By name, "_Black".
  Color added = kBlack;
  /// From 0, full colour, to 1, grey. By name, "_EffectAmount".
  float grey = 0;
  /// A slanted gleam that crosses the picture between 0 and 1, unseen at both. By name, "_ShineLocation".
  float shine = 0;
  /// A bright line that climbs the picture between -1 and 1, unseen at both. By name, "_OY".
  float scanLine = -1;
  /// Slides the picture within its rectangle, wrapping round. 1 is its whole width or height.
  Vec2 offset;
  /// From 0, covering what lies beneath, to 1, only adding light to it.
  float glow = 0;

  /// An unknown name logs an error.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);

  /// A copy whose tint is multiplied by `color`.
  Material Tinted(Color color) const;

  DESCRIBE_FIELDS(Material, tint, added, grey, shine, scanLine, offset, glow)
};

void Read(const Node& node, Material& value, const ReadContext& context);

}  // namespace tf
