#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/record.h"

namespace tf {

/// Texts by key.
using Texts = std::map<std::string, std::string, std::less<>>;
/// The texts of each language, by the language's name.
using LanguageTable = std::map<std::string, Texts, std::less<>>;

/// The language that a device set to `region` (an ISO 639 code) starts in.
struct RegionDefault {
  std::string region;
  std::string language;

  DESCRIBE_FIELDS(RegionDefault, region, language)
};

/// All the game's texts, and the rule for the language to start in. A fault in a table is logged and never stops the
/// load. docs/language.md gives the format.
class LanguageAssets : public Record {
 public:
  static constexpr std::string_view kPath = "language/LanguageAssets";

  /// The tables of content/language by name, merged in this order.
  std::vector<std::string> textAssets;
  std::string languageDefault;
  std::vector<RegionDefault> regionDefaults;
  /// For translators: where the tables' source sheet is read, fetched and kept. The game reads none of the three.
  std::string sheetLink;
  std::string linkDownload;
  std::string pathSource;

  const LanguageTable& DictionaryLanguage() const { return dictionaryLanguage; }
  const std::string& LanguageDefault() const;

  /// What an authoring picker offers, sorted: the keys of the first language, and the languages' names.
  std::vector<std::string> Keys() const;
  std::vector<std::string> Languages() const;

  /// Reads every table anew. One that cannot be read is logged, with the file that names it.
  void LoadData();
  /// Adds the keys that its languages do not have yet.
  void Merge(LanguageTable table);
  static LanguageTable GetTextFromFile(std::string_view name, std::string_view text);

  /// The text of `key` in `language`, or else in the default language, or none.
  const std::string* Find(std::string_view key, std::string_view language) const;

 private:
  LanguageTable dictionaryLanguage;

  DESCRIBE(LanguageAssets, Record, textAssets, languageDefault, regionDefaults, sheetLink, linkDownload, pathSource)
};

}  // namespace tf
