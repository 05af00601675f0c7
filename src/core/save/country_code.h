#pragma once

#include <string_view>

namespace tf {

/// A country by its saved number: `none`, then 1 to kCountryCount.
enum class CountryCode { none };

inline constexpr int kCountryCount = 249;

/// The two capital letters of a country; "none" for any other value.
std::string_view CountryName(CountryCode code);

/// The country with these two letters, in either case; `none` when there is no such country.
CountryCode ParseCountryCode(std::string_view letters);

/// The country with this number, or `fallback` when the number is out of range.
CountryCode CountryFromNumber(int number, CountryCode fallback = CountryCode::none);

}  // namespace tf
