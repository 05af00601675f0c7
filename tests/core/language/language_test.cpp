/*
 * Checks how texts get from tab-separated tables to the player. LanguageAssets parses a table,
 * merges several and finds a text by key and language; LanguageManager picks the current language
 * and answers for missing keys. Faults in a table are logged and the rest is still read, so many
 * tests here compare the log as well as the result. The last test applies the same idea to the
 * tables that ship.
 */
#include "core/language/language_manager.h"
#include "engine/content/read.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace tf {
namespace {

class LanguageTest : public EngineTest {
 protected:
  FakeDesktop desktop;
};

TEST_F(LanguageTest, ReadsATableAndLogsItsFaultsWithoutStopping) {
  const LogCapture log;
  // Each row carries one case. The empty French cell of hello is logged and left out, and its
  // written \n becomes a real line break. The blank row is skipped. The first quote row loses its
  // quotation marks and the cell beyond the header; the second repeats the key, so it is logged
  // and the first stays. Both kinds of line ending are accepted.
  const LanguageTable table = LanguageAssets::GetTextFromFile("sample",
                                                              "key\tEnglish\tFrench\r\n"
                                                              "hello\tHi\\nthere\t\r\n"
                                                              " \t\n"
                                                              "quote\t\"Go\" on\tAllez\tbeyond the header\n"
                                                              "quote\tlater\tplus tard");

  EXPECT_EQ(table, (LanguageTable{{"English", {{"hello", "Hi\nthere"}, {"quote", "Go on"}}},
                                  {"French", {{"quote", "Allez"}}}}));
  EXPECT_TRUE(log.Contains("sample: hello has no text in French"));
  EXPECT_TRUE(log.Contains("Exist key quote; line quote\tlater"));
}

TEST_F(LanguageTest, TheEarlierTableWinsAndTheDefaultLanguageFillsGaps) {
  const LogCapture log;
  LanguageAssets assets;
  assets.languageDefault = "English";
  assets.Merge({{"English", {{"yes", "Yes"}, {"no", "No"}}}});
  assets.Merge({{"English", {{"yes", "Aye"}}}, {"French", {{"yes", "Oui"}}}});

  EXPECT_TRUE(log.Contains("Exist key yes"));
  EXPECT_EQ(*assets.Find("yes", "French"), "Oui");
  // Find tries the language asked for, then the default one, and gives null if neither has the
  // key. French has no text for no, so the English one is returned; Latin is not in the tables at
  // all and falls back in the same way.
  EXPECT_EQ(*assets.Find("no", "French"), "No");
  EXPECT_EQ(*assets.Find("yes", "Latin"), "Yes");
  EXPECT_EQ(assets.Find("maybe", "French"), nullptr);
  EXPECT_THAT(assets.Keys(), testing::ElementsAre("no", "yes"));
  EXPECT_THAT(assets.Languages(), testing::ElementsAre("English", "French"));
}

TEST_F(LanguageTest, FollowsTheDeviceUntilThePlayerChooses) {
  desktop.language = "es";
  EXPECT_EQ(LanguageManager::language(), "Spanish");

  desktop.language = "fi";
  // Makes the manager look at the device again. No language is taken from fi, so English is used.
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::language(), "English");

  LanguageManager::SetLanguage("Spanish");
  // The device still reports fi here, so Spanish can only come from the player's saved choice.
  LanguageManager::Reload();
  EXPECT_EQ(LanguageManager::language(), "Spanish");
}

TEST_F(LanguageTest, AMissingKeyIsShownAndReported) {
  const LogCapture log;
  EXPECT_EQ(LanguageManager::GetText("no_such_text"), "Have no key no_such_text");
  EXPECT_TRUE(log.Contains("no_such_text"));

  ReadAs<TextKey>(ParseYaml("misspelt", "board.yaml"));
  // The report gives the file and line where the key was written, so a misspelling can be found in
  // the content.
  EXPECT_TRUE(log.Contains("board.yaml:1"));
}

// Collects each placeholder from its opening brace up to, but not including, the closing one: "{0}
// of {1}" gives "{0" and "{1". Being a set, it ignores order and repeats, which a translation may
// change. A brace that is never closed takes the rest of the text with it.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    found.insert(text.substr(at, text.find('}', at) - at));
  }
  return found;
}

TEST_F(LanguageTest, ShippedTablesAreCompleteAndTranslationsKeepTheirPlaceholders) {
  const LogCapture log;
  const LanguageAssets& assets = LanguageManager::Assets();
  EXPECT_THAT(log.lines, testing::IsEmpty());
  for (const auto& [language, texts] : assets.DictionaryLanguage()) {
    const Texts& english = assets.DictionaryLanguage().at("English");
    // Equal sizes, together with every key being found in English below, mean that both languages
    // have the same keys. An extra key would make at() throw.
    ASSERT_EQ(texts.size(), english.size()) << language;
    for (const auto& [key, text] : texts) {
      EXPECT_NE(text, "") << key;
      EXPECT_EQ(Placeholders(text), Placeholders(english.at(key))) << key;
    }
  }
}

}  // namespace
}  // namespace tf
