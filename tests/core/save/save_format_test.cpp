/*
 * Pins down the stored form of a save, so that existing saves stay readable. SavePrefs writes
 * numbers as scrambled text under an encoded key, and JsonParse handles lists and dates. The tests
 * go behind these classes through the raw store, either to see exactly what was written or to
 * plant old or damaged entries. Reading must always end in a usable value, whatever the entry
 * holds.
 */
#include "core/save/code_number.h"
#include "core/save/game_datas.h"
#include "core/save/json_parse.h"
#include "core/save/save_prefs.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SaveFormat = EngineTest;

// Worked out by hand from docs/save-format.md: if these change, every existing save is lost.
constexpr const char* kGoldKey = "R29sZA==";
constexpr const char* kHundred = "qqt07w==";
constexpr const char* kInfinity = "qqssLA==";

TEST_F(SaveFormat, ANumberIsOneScrambledEntry) {
  SavePrefs::SetInt("Gold", 100);
  // Compares the whole store, so a second entry, such as a plain copy of the number, would fail
  // too.
  EXPECT_EQ(store.entries(), (Store::Entries{{kGoldKey, kHundred}}));
  EXPECT_EQ(SavePrefs::GetInt("Gold"), 100);
  // A character outside plain ASCII becomes a question mark, so two keys that differ only in such
  // characters would share one entry.
  EXPECT_EQ(EncodingData::Encode("año"), EncodingData::Encode("a?o"));
}

TEST_F(SaveFormat, AnOldPlainNumberIsReadUntilANewOneIsWritten) {
  // Written straight to the store under the plain key, as an old save has it. The scrambled entry
  // takes precedence once there is one.
  store.SetInt("Gold", 250);
  EXPECT_EQ(SavePrefs::GetInt("Gold", 7), 250);
  SavePrefs::SetInt("Gold", 300);
  EXPECT_EQ(SavePrefs::GetInt("Gold", 7), 300);
  SavePrefs::DeleteKey("Gold");
  // DeleteKey removed only the scrambled entry, so the old plain number shows through again.
  EXPECT_EQ(SavePrefs::GetInt("Gold", 7), 250);
}

TEST_F(SaveFormat, DamagedNumbersReadAsTheDefault) {
  for (const char* text : {"not base64!!", "AAA=", "====", "A", "AA=AAA==", kInfinity}) {
    store.SetString(kGoldKey, text);
    EXPECT_EQ(SavePrefs::GetInt("Gold", 7), 7) << text;
  }
  store.SetString(kGoldKey, "");
  EXPECT_EQ(SavePrefs::GetInt("Gold", 7), 0);
  store.SetFloat("VolumeMusic", std::numeric_limits<float>::infinity());
  EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", 1), 1);
}

TEST_F(SaveFormat, IntegersPassThroughAFloatAndSaturate) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Stored float, then the int read. Fractions are cut towards zero. 16,777,217 is 2 to the power
  // of 24 plus 1, which a float cannot hold, so it comes back one lower. Values beyond the range
  // of int stop at its ends.
  const std::pair<float, int> cases[] = {
      {-3.9F, -3}, {16'777'217.0F, 16'777'216}, {1e30F, kMost}, {-1e30F, -kMost - 1}};
  for (const auto& [stored, read] : cases) {
    SavePrefs::SetFloat("Gold", stored);
    EXPECT_EQ(SavePrefs::GetInt("Gold"), read);
  }
  EXPECT_EQ(CodeInt(kMost).value(), kMost);
}

TEST_F(SaveFormat, CodeIntsCountLikeIntegersAndDivideByZero) {
  CodeInt count;
  EXPECT_EQ((++count).value(), 1);
  EXPECT_EQ((CodeInt(-7) / CodeInt(2)).value(), -3);
  EXPECT_EQ((CodeInt(7) / CodeInt(0)).value(), 0);
  // The true quotient is one more than the largest int and plain integer division would overflow,
  // so the test asks only for a positive result.
  EXPECT_GT((CodeInt(std::numeric_limits<int>::min()) / CodeInt(-1)).value(), 0);
  EXPECT_EQ((CodeFloat(7) / CodeFloat(2)).value(), 3.5F);
}

TEST_F(SaveFormat, MalformedJsonReadsAsNothing) {
  // Mixes broken text with valid JSON of the wrong shape, such as a list of numbers or a date in
  // month 13. Each reader has to give its empty value for all of them.
  for (const char* text : {"", "nonsense", "[1,", "{}", "[1]", "null", "\"2024-13-40\""}) {
    EXPECT_THAT(JsonParse::FromJson<std::vector<std::string>>(text), IsEmpty()) << text;
    EXPECT_THAT(JsonParse::FromJson<std::vector<HeroTeamStruct>>(text), IsEmpty()) << text;
    EXPECT_TRUE(JsonParse::FromJson<DateTime>(text).IsZero()) << text;
  }
  // Here the list itself is sound, so its element is kept, and only the fields that cannot be
  // used, an unknown hero and a slot that is not a number, take their defaults.
  EXPECT_THAT(JsonParse::FromJson<std::vector<HeroTeamStruct>>(R"([{"heroID":99,"slot":"x"}])"),
              ElementsAre(HeroTeamStruct{}));
}

TEST_F(SaveFormat, DatesSurviveAndTheZeroDateIsAnEmptyEntry) {
  FakeClock clock;
  clock.zoneOffset = TimeSpan::FromHours(1);
  // The quarter of a second and the zone offset set above both have to appear in the stored text
  // and survive being read back.
  clock.Advance(TimeSpan::FromSeconds(0.25));
  GameDatas::SetTimePopRate(Clock::Now());
  EXPECT_EQ(store.GetString("TimePopRate"), R"("2024-03-06T13:00:00.25+01:00")");
  EXPECT_EQ(GameDatas::GetTimeSave("TimePopRate"), Clock::Now());
  GameDatas::SetTimePopRate({});
  EXPECT_EQ(store.GetString("TimePopRate", "missing"), "");
}

}  // namespace
}  // namespace tf
