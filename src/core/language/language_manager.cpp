/*
 * Serves texts through two lazily filled caches in one global object: the language tables and the
 * chosen language. GetText takes the language from the second and the text from the first,
 * SetLanguage replaces the second, and Reload empties both so that the next use fills them again.
 */
#include "core/language/language_manager.h"

#include <boost/algorithm/string/replace.hpp>

#include "core/save/save_prefs.h"
#include "engine/content/check.h"
#include "engine/content/leaning.h"
#include "engine/content/library.h"
#include "engine/content/read.h"
#include "engine/scene/global.h"
#include "engine/shipped_files.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kAssetsPath = LanguageAssets::kPath;
const NeededContent kNeeded(kAssetsPath);

// Reading the tables logs each that cannot be read. Without their list, the check of content says why.
void CheckTables() {
  if (Global<Library>().Has(kAssetsPath)) std::ignore = LanguageManager::Assets();
}

const FilesCheck kCheck(&CheckTables);
constexpr std::string_view kSaveKey = "Language";
constexpr std::string_view kLineBreak = "[*]";

}  // namespace

void Read(const Node& node, TextKey& value, const ReadContext& context) {
  value = node.IsNone() ? "" : ReadAs<std::string>(node, context);
  const LanguageAssets& assets = LanguageManager::Assets();
  // Find also tries the default language of the device, so a key passes if either language has it.
  if (value.empty() || assets.Find(value, assets.languageDefault)) return;
  Global<Leaning>().Missed(node, "content/language");
  node.Expected("a key of content/language");
}

const LanguageAssets& LanguageManager::Assets() {
  auto& assets = Global<LanguageManager>().languageAssets;
  if (!assets) {
    const auto* authored = LoadRecord<LanguageAssets>(kAssetsPath);
    // The tables are loaded into a copy of the record. Without a record an empty one is kept until
    // Reload, so later calls don't try again.
    assets = authored ? *authored : LanguageAssets();
    assets->LoadData();
  }
  return *assets;
}

const std::string& LanguageManager::language() {
  auto& cached = Global<LanguageManager>().languageSave;
  if (!cached) cached = SavePrefs::GetString(kSaveKey, Assets().LanguageDefault());
  return *cached;
}

void LanguageManager::SetLanguage(std::string value) {
  // The save comes before the move gives `value` away, and the cache is set before the listeners
  // run, so that they read the new language.
  SavePrefs::SetString(kSaveKey, value);
  Global<LanguageManager>().languageSave = std::move(value);
  onChangeLanguage()();
}

Event<>& LanguageManager::onChangeLanguage() { return Global<LanguageManager>().changed; }

std::string LanguageManager::GetText(std::string_view key, std::string_view language) {
  if (const std::string* text = Assets().Find(key, language)) return boost::replace_all_copy(*text, kLineBreak, "\n");
  std::string missing = fmt::format("Have no key {}", key);
  Log::Error("{}", missing);
  return missing;
}

void LanguageManager::Reload() {
  // References given out by Assets and language end here, while the listeners stay.
  Global<LanguageManager>().languageAssets.reset();
  Global<LanguageManager>().languageSave.reset();
}

}  // namespace tf
