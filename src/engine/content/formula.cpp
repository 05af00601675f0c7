/*
 * Evaluates arithmetic by recursive descent, straight to a number with no tree in between. Sum
 * calls Product and Product calls Term, which makes * / % bind tighter than + and -, and Term goes
 * back to Sum for brackets. All of them consume `rest` from the front. Failures travel as NaN up
 * to EvaluateFormula, which also refuses infinities and leftover text.
 */
#include "engine/content/formula.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "engine/math/numbers.h"

namespace tf {
namespace {

// Any failure becomes NaN, which carries through the rest of the sum.
constexpr double kInvalid = std::numeric_limits<double>::quiet_NaN();
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double Noise(double x) {
  // Inputs are rounded to thousandths, so 1.0001 and 1.0004 both seed with 1000 and give the same
  // result. The standard fixes the output of seed_seq, so the scatter is the same on every
  // platform.
  constexpr double kResolution = 1000;
  std::array<uint32_t, 1> bits{};
  std::seed_seq{ToInt(std::round(x * kResolution))}.generate(bits.begin(), bits.end());
  // Divides by 2 to the 32nd: 2147483648 gives 0.5, and the largest value stays just below 1.
  return std::ldexp(bits[0], -32);
}

double Apply(std::string_view function, double x) {
  if (function == "floor") return std::floor(x);
  if (function == "round") return std::round(x);
  if (function == "sqrt") return std::sqrt(x);
  if (function == "sin") return std::sin(x * kRadiansPerDegree);
  if (function == "cos") return std::cos(x * kRadiansPerDegree);
  if (function == "noise" && std::isfinite(x)) return Noise(x);
  return kInvalid;
}

struct Parser {
  std::string_view rest;
  const std::function<std::optional<double>(std::string_view)>& valueOf;

  // Skips spaces even when the symbol does not follow. Later steps rely on that: names and numbers
  // start clean, and spaces at the end do not count as leftover text.
  bool Take(char symbol) {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Sum() {
    double value = Product();
    while (true) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    // Works from left to right: `7 % 4 * 3` is 3 * 3 = 9. The sign of a remainder follows the left
    // side, so `-7 % 4` is -3.
    double value = Term();
    while (true) {
      if (Take('*')) {
        value *= Term();
      } else if (Take('/')) {
        value /= Term();
      } else if (Take('%')) {
        value = std::fmod(value, Term());
      } else {
        return value;
      }
    }
  }

  double Bracketed() {
    const double value = Sum();
    return Take(')') ? value : kInvalid;
  }

  double Term() {
    if (Take('-')) return -Term();
    if (Take('(')) return Bracketed();
    const std::string_view name = LeadingName(rest);
    // LeadingName accepts digits too, so the first character must be tested or `2` would be looked
    // up as a name. For `2x`, Number reads the 2 and the `x` is left over, which fails the
    // formula.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return Number();
    rest.remove_prefix(name.size());
    return Take('(') ? Apply(name, Bracketed()) : valueOf(name).value_or(kInvalid);
  }

  double Number() {
    double value = kInvalid;
    // On text that is no number, from_chars moves nothing and leaves `value` alone, so it stays
    // NaN.
    rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
    return value;
  }
};

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  // Starting from NaN makes empty text fail, as the end is reached at once but nothing is stored.
  // `5px` fails because reading stops before the end, and `inf` because it is not finite.
  double value = kInvalid;
  const char* end = text.data() + text.size();
  // from_chars stops at `end`, so the view needs no terminator.
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
  if (std::from_chars(text.data(), end, value).ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> EvaluateFormula(std::string_view formula,
                                      const std::function<std::optional<double>(std::string_view)>& valueOf) {
  Parser parser{formula, valueOf};
  const double value = parser.Sum();
  if (!parser.rest.empty() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string_view LeadingName(std::string_view text) {
  // Taking the character as unsigned keeps isalnum defined for bytes above 127. The result is a
  // view into `text`, not a copy.
  const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
  return {text.begin(), end};
}

}  // namespace tf
