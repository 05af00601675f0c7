#include "engine/ui/rich_text.h"

#include <charconv>

#include "platform/utf8.h"

namespace tf {
namespace {

// Over half the screen's 1920 units: only a typo asks for more, and far beyond it a letter's place is no number.
constexpr double kMostSize = 1000;

std::optional<float> ReadSize(std::string_view value, float base) {
  const bool isPercentage = value.ends_with('%');
  if (isPercentage) value.remove_suffix(1);
  double size = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (error != std::errc() || end != value.data() + value.size()) return {};
  // Worked out in double, so that no step overflows before the bound is tested.
  if (isPercentage) size *= base / 100.0;
  if (!(size <= kMostSize && static_cast<float>(size) > 0)) return {};
  return static_cast<float>(size);
}

/// What follows `prefix` in the tag, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return {};
  tag.remove_prefix(prefix.size());
  if (tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"')) tag = tag.substr(1, tag.size() - 2);
  return tag;
}

class Parser {
 public:
  explicit Parser(float size) : sizes{size} {}

  std::vector<StyledLetter> Parse(std::string_view text) && {
    while (!text.empty()) {
      const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && Apply(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        letters.push_back({TakeLetter(text), sizes.back(), colors.back()});
      }
    }
    return std::move(letters);
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Pop(colors);
    if (tag == "/size") return Pop(sizes);
    if (const auto value = ValueOf(tag, "color=")) return Push(colors, Color::Parse(*value));
    if (const auto value = ValueOf(tag, "size=")) return Push(sizes, ReadSize(*value, sizes.front()));
    const auto name = ValueOf(tag, "sprite name=");
    if (!name || name->empty()) return false;
    letters.push_back({0, sizes.back(), colors.back(), std::string(*name)});
    return true;
  }

  // A colour stack holds optional colours (none stands for the text's own), a size stack plain numbers.
  static bool Push(auto& stack, const auto& value) {
    // NOLINTNEXTLINE(bugprone-optional-value-conversion)
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  static bool Pop(auto& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<float> sizes;
  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<StyledLetter> letters;
};

}  // namespace

std::vector<StyledLetter> ParseRichText(std::string_view text, float size) { return Parser(size).Parse(text); }

std::vector<StyledLetter> ParsePlainText(std::string_view text, float size) {
  std::vector<StyledLetter> letters;
  while (!text.empty()) letters.push_back({TakeLetter(text), size});
  return letters;
}

}  // namespace tf
