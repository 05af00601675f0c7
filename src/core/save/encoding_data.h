#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tf {

/// The scrambled form of saved numbers and their keys (docs/save-format.md). It deters casual editing and is no secret.
class EncodingData {
 public:
  /// The key under which the number named `key` is stored.
  static std::string Encode(std::string_view key);
  static std::string Encode(float value);

  /// Empty text is 0. Damaged text, or a value that is not finite, is no number.
  static std::optional<float> Decode(std::string_view text);
};

}  // namespace tf
