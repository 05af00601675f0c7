#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace tf {

struct Node;
struct ReadContext;

/// What covers what: a greater order is drawn later. Content writes a name, such as `shots` or `enemies-1`.
struct DrawOrder {
  static const DrawOrder ground, groundMarks, pickUps, enemies, heroes, shots, effects, overhead;
  /// From here up, things are seen by the interface camera and not by the field's.
  static const DrawOrder interface;

  int value = 0;

  static std::optional<DrawOrder> Parse(std::string_view text);

  constexpr DrawOrder operator+(int steps) const { return {value + steps}; }
  friend constexpr auto operator<=>(DrawOrder, DrawOrder) = default;
};

inline constexpr DrawOrder DrawOrder::ground{-300};
inline constexpr DrawOrder DrawOrder::groundMarks{-200};
inline constexpr DrawOrder DrawOrder::pickUps{-100};
inline constexpr DrawOrder DrawOrder::enemies{0};
inline constexpr DrawOrder DrawOrder::heroes{100};
inline constexpr DrawOrder DrawOrder::shots{200};
inline constexpr DrawOrder DrawOrder::effects{300};
inline constexpr DrawOrder DrawOrder::overhead{400};
inline constexpr DrawOrder DrawOrder::interface{1000};

void Read(const Node& node, DrawOrder& value, const ReadContext& context);

}  // namespace tf
