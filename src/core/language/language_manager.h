#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/language/language_assets.h"
#include "engine/scene/callback.h"

namespace tf {

struct Node;
struct ReadContext;

/// A text's key in a field that content fills. The loader checks that the tables have it; it may be empty.
struct TextKey : std::string {
  using std::string::string;
  TextKey(std::string key) : std::string(std::move(key)) {}
};

void Read(const Node& node, TextKey& value, const ReadContext& context);

/// Gives every text that a player reads, in the language that they chose.
class LanguageManager {
 public:
  /// Loaded on first use.
  static const LanguageAssets& Assets();

  /// The saved choice, or else the device's default.
  static const std::string& language();
  /// Saves it, then raises onChangeLanguage.
  static void SetLanguage(std::string value);
  static Event<>& onChangeLanguage();

  /// A key that no table has is an error, and reads "Have no key " and the key.
  static std::string GetText(std::string_view key, std::string_view language);
  static std::string GetText(std::string_view key) { return GetText(key, language()); }

  /// Forgets the tables and the cached language.
  static void Reload();

 private:
  std::optional<LanguageAssets> languageAssets;
  std::optional<std::string> languageSave;
  Event<> changed;
};

}  // namespace tf
