/*
 * Turns content text into a draw order: Parse accepts one of nine names, alone or shifted by
 * signed steps, and Read reports anything else and leaves the value as it was.
 */
#include "engine/render/draw_order.h"

#include <charconv>

#include "engine/content/node.h"

namespace tf {

std::optional<DrawOrder> DrawOrder::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, DrawOrder> kNames[] = {
      {"ground", ground},   {"groundMarks", groundMarks}, {"pickUps", pickUps},
      {"enemies", enemies}, {"heroes", heroes},           {"shots", shots},
      {"effects", effects}, {"overhead", overhead},       {"interface", interface}};
  const std::string_view name = text.substr(0, text.find_first_of("+-"));
  const auto* named = std::ranges::find(kNames, name, [](const auto& entry) { return entry.first; });
  if (named == std::end(kNames)) return std::nullopt;
  if (name == text) return named->second;

  // Eight unsigned bits bound the count: shots+255 parses, but shots+256, shots+ and shots+-1 do
  // not.
  std::uint8_t steps = 0;
  const auto [end, error] = std::from_chars(text.begin() + name.size() + 1, text.end(), steps);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  // The count is widened to int before it is negated, so enemies-1 gives 0 - 1 = -1.
  return named->second + (text[name.size()] == '+' ? steps : -steps);
}

void Read(const Node& node, DrawOrder& value, const ReadContext& /*context*/) {
  const auto order = DrawOrder::Parse(node.text);
  if (!order) {
    return node.Expected(
        "ground, groundMarks, pickUps, enemies, heroes, shots, effects, overhead or interface, "
        "alone or with steps as in shots+1");
  }
  value = *order;
}

}  // namespace tf
