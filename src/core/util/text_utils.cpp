/*
 * Builds display strings: captions, rich-text tags, short numbers and times. Most are laid out by
 * Format with numbered placeholders, and the overloads for colours and floats convert their
 * argument and pass it on.
 */
#include "core/util/text_utils.h"

#include "core/language/language_manager.h"
#include "engine/math/numbers.h"

std::string tf::Captioned(std::string_view key, const FormatArg& value) {
  return Format("{0}: {1}", LanguageManager::GetText(key), value);
}

namespace tf::GameExtension {
namespace {

constexpr float kThousand = 1000;

std::string TimeOfDay(TimeSpan span) {
  return Format("{0:00}:{1:00}:{2:00}", span.hours(), span.minutes(), span.seconds());
}

}  // namespace

// From ten million up the result turns to exponent form: 10000000 gives 1e+07.
std::string NumberText(float value) { return fmt::format("{:.7g}", value); }

std::string ToColor(const FormatArg& text, std::string_view colorCode) {
  return Format("<color=#{0}>{1}</color>", colorCode, text);
}

std::string ToColor(const FormatArg& text, Color color) {
  std::string code;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Clamping first holds each channel to two digits: 1.5 gives FF and -0.2 gives 00.
    code += fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255));
  }
  return ToColor(text, code);
}

std::string ToSize(const FormatArg& text, float size) { return Format("<size={1}>{0}</size>", text, size); }

std::string ConvertToShortNumber(int value) {
  std::string text = std::to_string(value);
  auto quotient = static_cast<float>(value);
  for (const char* suffix : {"k", "m", "b"}) {
    // Each pass overwrites the text: 2500000 becomes 2500.0k, then 2.5m, and the next test stops
    // there. Anything below 1000 leaves at once with its plain digits.
    if (quotient < kThousand) break;
    quotient /= kThousand;
    text = Format("{0:0.0}{1}", quotient, suffix);
  }
  return text;
}

std::string ConvertToShortNumber(float value) { return ConvertToShortNumber(ToInt(value)); }

float Round(float value, int decimals) {
  const float scale = std::pow(10.0f, static_cast<float>(decimals));
  // With one decimal, 2.79 scales to 27.9, is cut to 27 and gives 2.7; -2.79 gives -2.7.
  return std::trunc(value * scale) / scale;
}

std::string Display(TimeSpan span) {
  return span.days() != 0 ? Format("{0}. {1}", span.days(), TimeOfDay(span)) : TimeOfDay(span);
}

std::string GetDisplay(TimeSpan span) {
  return span.days() > 0 ? Format("{0} D, {1}", span.days(), TimeOfDay(span)) : TimeOfDay(span);
}

std::string SentenceCase(std::string text) {
  bool capitalDue = true;
  for (char& letter : text) {
    if (letter == '.' || letter == ' ') {
      capitalDue = true;
    } else if (capitalDue && std::isalpha(letter, std::locale::classic())) {
      letter = std::toupper(letter, std::locale::classic());
      capitalDue = false;
    }
  }
  return text;
}

}  // namespace tf::GameExtension
