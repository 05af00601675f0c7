/*
 * Reads arbitrary bytes as a language table, merges it into empty assets and looks each text up
 * again by key and language.
 */
#include "core/language/language_assets.h"
#include "fuzz.h"

void tf::Fuzz(std::string_view input) {
  const LogCapture faults;
  const LanguageTable table = LanguageAssets::GetTextFromFile("fuzz.tsv", input);
  LanguageAssets assets;
  assets.Merge(table);
  for (const auto& [language, texts] : table) {
    for (const auto& [key, text] : texts) {
      const std::string* found = assets.Find(key, language);
      // A missing text is a null pointer, so that is ruled out before comparing.
      Require(found && *found == text, "every text that was read is found");
      Require(text.find_first_of("\t\"") == std::string::npos, "a text holds no tab and no quote");
    }
  }
}
