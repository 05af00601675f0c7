/*
 * Keeps the country codes in one packed string, from which a number is turned into letters by
 * arithmetic alone. Parsing letters tries each number in turn against that lookup, so both
 * directions share the same list.
 */
#include "core/save/country_code.h"

#include <boost/algorithm/string/predicate.hpp>

namespace tf {
namespace {

// A country's place in this list is its saved number.
constexpr std::string_view kCodes =
    "AF AL DZ AS AD AO AI AQ AG AR AM AW AU AT AZ BS BH BD BB BY BE BZ BJ BM BT BO BQ BA BW BV BR IO BN BG BF BI "
    "CV KH CM CA KY CF TD CL CN CX CC CO KM CD CG CK CR HR CU CW CY CZ CI DK DJ DM DO EC EG SV GQ ER EE SZ ET FK "
    "FO FJ FI FR GF PF TF GA GM GE DE GH GI GR GL GD GP GU GT GG GN GW GY HT HM VA HN HK HU IS IN ID IR IQ IE IM "
    "IL IT JM JP JE JO KZ KE KI KP KR KW KG LA LV LB LS LR LY LI LT LU MO MG MW MY MV ML MT MH MQ MR MU YT MX FM "
    "MD MC MN ME MS MA MZ MM NA NR NP NL NC NZ NI NE NG NU NF MP NO OM PK PW PS PA PG PY PE PH PN PL PT PR QA MK "
    "RO RU RW RE BL SH KN LC MF PM VC WS SM ST SA SN RS SC SL SG SX SK SI SB SO ZA GS SS ES LK SD SR SJ SE CH SY "
    "TW TJ TZ TH TL TG TK TO TT TN TR TM TC TV UG UA AE GB UM US UY UZ VU VE VN VG VI WF EH YE ZM ZW AX ";
constexpr size_t kLetters = 2;
constexpr size_t kStride = kLetters + 1;
// Fails the build when an entry is missing or the last one lacks its trailing space: 249 entries
// of 3 characters make 747.
static_assert(kCodes.size() == kCountryCount * kStride);

}  // namespace

std::string_view CountryName(CountryCode code) {
  const int number = static_cast<int>(code);
  if (number < 1 || number > kCountryCount) return "none";
  // Number 3 starts at offset 6, which holds DZ.
  return kCodes.substr(static_cast<size_t>(number - 1) * kStride, kLetters);
}

CountryCode ParseCountryCode(std::string_view letters) {
  for (int number = 1; number <= kCountryCount; ++number) {
    const auto code = static_cast<CountryCode>(number);
    // The classic locale keeps the match the same under each system language.
    if (boost::iequals(CountryName(code), letters, std::locale::classic())) return code;
  }
  return CountryCode::none;
}

CountryCode CountryFromNumber(int number, CountryCode fallback) {
  // 0 counts as in range and gives none, not the fallback.
  return number >= 0 && number <= kCountryCount ? static_cast<CountryCode>(number) : fallback;
}

}  // namespace tf
