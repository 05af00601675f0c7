/*
 * Holds the talents' texts against the records that drive the game, in English and in Spanish.
 * Numbers are pulled out of each level's description and looked up among figures computed from
 * that talent's record, so a lambda per talent states how stored values turn into what the player
 * reads. A second test checks that talent names are unique within a language. Both switch the
 * language first, because descriptions and names are read in the current one.
 */
#include <regex>

#include "core/catalogue/hero_talents.h"
#include "core/catalogue/heroes.h"
#include "core/catalogue/resources_data.h"
#include "core/language/language_manager.h"
#include "core/util/enum_names.h"
#include "support/play_test.h"

namespace tf {
namespace {

using Figures = std::vector<double>;

/// Every number that a player reads in a text, with either decimal mark.
Figures FiguresIn(const std::string& text) {
  // Tags go first, so that digits in markup are not taken for figures: "<size=30>12,5</size>%"
  // yields 12.5 alone.
  static const std::regex kTag("<[^>]*>");
  // Signs are not captured, so "-5" yields 5. A separator followed by digits counts as a decimal
  // mark, so "1,000" would be read as 1.
  static const std::regex kNumber("[0-9]+([.,][0-9]+)?");
  const std::string plain = std::regex_replace(text, kTag, "");
  Figures figures;
  for (std::sregex_iterator match(plain.begin(), plain.end(), kNumber), end; match != end; ++match) {
    std::string number = match->str();
    std::ranges::replace(number, ',', '.');
    figures.push_back(std::stod(number));
  }
  return figures;
}

template <class... Values>
Figures Of(Values... values) {
  // The cast lets counts and floats share one braced list, which would otherwise reject the
  // narrowing of an int.
  return {static_cast<double>(values)...};
}

// A scale of 1.25 reads as 25% larger.
float PercentLarger(float scale) { return (scale - 1) * 100; }

/// `truth(record, index of the level)` gives the figures that the level's text may name.
template <class Database>
void ExpectTrueTexts(TalentID talentID, const std::function<Figures(const Database&, int)>& truth) {
  const Database& record = *ResourcesData::GetTalentDatabase<Database>(talentID);
  // Levels count from 1 but the record's arrays from 0, hence level - 1 below.
  for (int level = 1; level <= kMaxTalentLevel; ++level) {
    const std::string text = record.GetTalentDescribe(level);
    // The check runs one way: each figure in the text must be among the true ones, in any order. A
    // true figure that the text leaves out is accepted, and so is a text without numbers.
    for (const double figure : FiguresIn(text)) {
      EXPECT_THAT(truth(record, level - 1), testing::Contains(testing::DoubleNear(figure, 0.001)))
          << "language/heroes.tsv, " << EnumName(talentID) << " at level " << level << ": " << text;
    }
  }
}

// These records fill no values into their texts, so a record that is retuned leaves its text behind.
TEST_F(PlayTest, TheFiguresWrittenOutInHeroTalentTextsAreThoseOfTheRecords) {
  StartRun();
  const auto& raphen = dynamic_cast<const RaphenDatabase&>(*ResourcesData::GetHeroDatabase(HeroID::hero1)).data;
  using enum TalentID;
  for (const char* language : {"English", "Spanish"}) {
    LanguageManager::SetLanguage(language);
    // The attack times are read one entry further on than the arrows: level 1 takes countArrows[0]
    // but timeAttacks[1].
    ExpectTrueTexts<RaphenAttackDatabase>(
        raphenAttack, [&](auto& r, int i) { return Of(r.countArrows[i], raphen.timeAttacks[i + 1]); });
    ExpectTrueTexts<HadadAttackDatabase>(hadadAttack, [](auto& r, int i) { return Of(r.countThunders[i]); });
    // The text gives twice the stored size, so 1.5 in the record must read as 3.
    ExpectTrueTexts<CircleLightningHadadDatabase>(
        circleLightning, [](auto& r, int i) { return Of(r.timeLoad, r.ratioDamage * 100, r.sizes[i] * 2); });
    // This ratio is compared as it stands, as a multiplier, while other talents' ratios are turned
    // into percent.
    ExpectTrueTexts<SawberAttackDatabase>(
        sawberAttack, [](auto& r, int i) { return Of(r.ratioDamges[i], PercentLarger(r.sizes[i])); });
    // Two ratios multiply before they become percent: 0.5 * 1.2 * 100 = 60.
    ExpectTrueTexts<DrillSawberAttackDatabase>(
        drillSawber, [](auto& r, int i) { return Of(r.ratioDamage * r.ratioDamges[i] * 100); });
    ExpectTrueTexts<AndorAttackDatabase>(
        andorAttack, [](auto& r, int i) { return Of(r.ratioDamage * 100, r.countSlashs[i], r.sizes[i] * 100); });
    // The second figure is a number of spawns, derived from time: 3 s with one every 0.4 s is 7.5,
    // rounded up to 8.
    ExpectTrueTexts<BladeUltimateDatabase>(bladeUltimate, [](auto& r, int i) {
      return Of(r.ratioDamage * 100, std::ceil(r.durations[i] / r.timeSpawns[i]));
    });
    ExpectTrueTexts<KanikaAttackDatabase>(kanikaAttack, [](auto& r, int i) { return Of(r.ratioDamges[i] * 100); });
    ExpectTrueTexts<KanikaVortexLaserDatabase>(
        kanikaLaserVortex, [](auto& r, int i) { return Of(r.timeLoad, r.countLaser[i], r.ratioDamages[i] * 100); });
    ExpectTrueTexts<WoodieAttackDatabase>(woodieAttack,
                                          [](auto& r, int i) { return Of(r.ratioDamageExplosive[i] * 100); });
    ExpectTrueTexts<BulletRainDatabase>(
        bulletRain, [](auto& r, int i) { return Of(r.sizes[i], r.durations[i], r.ratioDamage * 100); });
    ExpectTrueTexts<FidenAttackDatabase>(fidenAttack, [](auto& r, int i) { return Of(PercentLarger(r.sizeBurn[i])); });
    ExpectTrueTexts<GroveAttackDatabase>(groveAttack,
                                         [](auto& r, int i) { return Of(r.ratioDamges[i] * 100, r.sizes[i] * 2); });
    ExpectTrueTexts<GroveTurrentDatabase>(groveTurrent, [](auto& r, int i) {
      return Of(r.cooldowns[i], r.counTurrents[i], r.timeLifes[i], r.ratioDamages[i] * 100);
    });
  }
}

// A board may offer a hero's talent beside a general one, and the player tells them apart by name.
TEST_F(PlayTest, NoTwoTalentsShareAName) {
  for (const char* language : {"English", "Spanish"}) {
    LanguageManager::SetLanguage(language);
    // Starts empty for each language, so a name may be the same in both languages without counting
    // as a clash.
    std::map<std::string, TalentID> named;
    for (const TalentDatabase* talent : ResourcesData::GetTalentDatabases()) {
      // On a clash emplace keeps the earlier entry and returns it, which lets the message name
      // both talents.
      const auto [first, fresh] = named.emplace(talent->talentName(), talent->talentID);
      EXPECT_TRUE(fresh) << language << ": " << EnumName(first->second) << " and " << EnumName(talent->talentID)
                         << " are both called " << first->first;
    }
  }
}

}  // namespace
}  // namespace tf
