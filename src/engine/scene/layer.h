#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

/// What kind of thing an object is to physics and searches. Layers are listed in content/engine/layers.yaml, and the
/// first of them is the default.
struct Layer {
  static constexpr int kMaxCount = 32;

  int index = 0;

  static std::optional<Layer> Find(std::string_view name);
  /// Logs an error and gives the default layer when there is none of that name.
  static Layer Named(std::string_view name);

  const std::string& Name() const;
  /// Whether colliders of the two layers touch.
  bool Meets(Layer other) const;

  friend bool operator==(Layer, Layer) = default;
};

struct LayerMask {
  uint32_t bits = 0;

  static LayerMask Of(Layer layer) { return {1U << layer.index}; }
  /// A layer, or one of the named sets of layers.
  static std::optional<LayerMask> Find(std::string_view name);
  static LayerMask Named(std::initializer_list<std::string_view> names);
  static constexpr LayerMask All() { return {~0U}; }

  bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }

  friend LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  friend bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace tf
