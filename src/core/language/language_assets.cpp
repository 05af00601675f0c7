/*
 * Builds one dictionary, language to key to text, from tab-separated tables and looks texts up in
 * it. LoadData reads each listed table, GetTextFromFile parses it into a table of its own, and
 * Merge moves that into the dictionary, where the first text for a key wins. Find needs the
 * dictionary filled, and its pointers last until LoadData clears it.
 */
#include "core/language/language_assets.h"

#include <boost/algorithm/string/replace.hpp>

#include "engine/content/register.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

std::string_view Trimmed(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = line.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? "" : line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Empty pieces are kept, so an empty cell in the middle of a row doesn't shift the later
  // columns. An empty text gives no pieces at all.
  for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

std::string CellText(std::string_view cell) {
  std::string text(cell);
  // A backslash followed by n in the table becomes a line break, and double quotes are dropped
  // wherever they stand.
  boost::replace_all(text, "\\n", "\n");
  std::erase(text, '"');
  return text;
}

std::vector<std::string> KeysOf(const auto& map) {
  const auto keys = std::views::keys(map);
  return {keys.begin(), keys.end()};
}

}  // namespace

REGISTER(LanguageAssets);

const std::string& LanguageAssets::LanguageDefault() const {
  const auto match = std::ranges::find(regionDefaults, Device::Language(), &RegionDefault::region);
  return match != regionDefaults.end() ? match->language : languageDefault;
}

std::vector<std::string> LanguageAssets::Keys() const {
  return dictionaryLanguage.empty() ? std::vector<std::string>() : KeysOf(dictionaryLanguage.begin()->second);
}

std::vector<std::string> LanguageAssets::Languages() const { return KeysOf(dictionaryLanguage); }

void LanguageAssets::LoadData() {
  dictionaryLanguage.clear();
  for (const std::string& name : textAssets) {
    const std::string file = fmt::format("content/language/{}.tsv", name);
    auto text = Files::Load(Files::AssetDir() / file, FileKind::text);
    if (!text) {
      const bool missing = text.failure().message == kMissingFile;
      Log::Error("{}: {}{}", file, text.failure().message,
                 missing ? fmt::format(", named by content/{}.yaml", kPath) : "");
      continue;
    }
    Merge(GetTextFromFile(file, *text));
  }
}

void LanguageAssets::Merge(LanguageTable table) {
  for (auto& [language, texts] : table) {
    // This moves over only the keys that the language lacks, so what is left in `texts` afterwards
    // is exactly the duplicates.
    dictionaryLanguage[language].merge(texts);
    for (const auto& [key, text] : texts) Log::Warning("Exist key {}", key);
  }
}

LanguageTable LanguageAssets::GetTextFromFile(std::string_view name, std::string_view text) {
  LanguageTable table;
  const auto lines = Split(text, '\n');
  if (lines.empty()) return table;

  // The first header cell must not be blank: Trimmed would strip its tab and the languages would
  // move one column left.
  const auto header = Split(Trimmed(lines.front()), '\t');
  for (size_t column = 1; column < header.size(); ++column) {
    if (!table.emplace(header[column], Texts()).second) Log::Warning("Exist key {}", header[column]);
  }

  for (size_t row = 1; row < lines.size(); ++row) {
    const std::string_view line = Trimmed(lines[row]);
    if (line.empty()) continue;
    const auto cells = Split(line, '\t');
    const std::string_view key = cells.front();
    for (size_t column = 1; column < header.size(); ++column) {
      // Trimmed has removed trailing tabs, so an empty last cell counts as missing. With two
      // languages, a row of "k", tab, "x", tab leaves two cells, and column 2 gets the warning.
      if (column >= cells.size()) {
        Log::Warning("{}: {} has no text in {}", name, key, header[column]);
      } else if (!table.find(header[column])->second.emplace(key, CellText(cells[column])).second) {
        Log::Warning("Exist key {}; line {}", key, line);
      }
    }
  }
  return table;
}

const std::string* LanguageAssets::Find(std::string_view key, std::string_view language) const {
  const auto findIn = [&](std::string_view name) -> const std::string* {
    const auto texts = dictionaryLanguage.find(name);
    if (texts == dictionaryLanguage.end()) return nullptr;
    const auto text = texts->second.find(key);
    return text != texts->second.end() ? &text->second : nullptr;
  };
  const std::string* text = findIn(language);
  return text ? text : findIn(LanguageDefault());
}

}  // namespace tf
