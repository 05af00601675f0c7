/*
 * Turns floats and text into Base64, and floats back again. A float's four bytes are shifted by a
 * constant taken from the application id and by their place before encoding; decoding undoes these
 * steps in reverse and gives no value for unusable input. Text is only reduced to ASCII and
 * encoded, with no shift.
 */
#include "core/save/encoding_data.h"

#include <algorithm>
#include <bit>
#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/binary_from_base64.hpp>
#include <boost/archive/iterators/transform_width.hpp>
#include <cmath>
#include <cstdint>

#include "platform/device.h"

namespace tf {
namespace {

namespace iterators = boost::archive::iterators;

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kBase64Group = 4;

constexpr uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
  return hash;
}

// Part of the encoded format: a change of application id can make earlier values decode wrongly.
constexpr uint32_t kHashCode = Fnv1a(kApplicationId);

std::string ToBase64(std::string_view bytes) {
  using Encoder = iterators::base64_from_binary<iterators::transform_width<const char*, 6, 8>>;
  std::string text(Encoder(bytes.begin()), Encoder(bytes.end()));
  while (text.size() % kBase64Group != 0) text += '=';
  return text;
}

// Empty for text that is not Base64.
std::string FromBase64(std::string_view text) {
  if (text.size() % kBase64Group != 0) return {};
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::string digits(text.substr(0, text.size() - padding));
  if (digits.find_first_not_of(kBase64Alphabet) != std::string::npos) return {};
  // Padding becomes A digits, which are zero bits, and the extra bytes are cut off below: 8
  // characters ending in == give 6 bytes, of which 4 stay.
  digits.append(padding, kBase64Alphabet.front());

  using Decoder = iterators::transform_width<iterators::binary_from_base64<std::string::const_iterator>, 8, 6>;
  const std::string bytes(Decoder(digits.cbegin()), Decoder(digits.cend()));
  return bytes.substr(0, bytes.size() - padding);
}

}  // namespace

std::string EncodingData::Encode(std::string_view key) {
  std::string ascii;
  for (const char letter : key) {
    const auto byte = static_cast<uint8_t>(letter);
    // UTF-8 continuation bytes are skipped, so a two-byte character gives one question mark.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? letter : '?';
  }
  return ToBase64(ascii);
}

std::string EncodingData::Encode(float value) {
  const auto bits = std::bit_cast<uint32_t>(value);
  std::string bytes;
  // Lowest byte first; the cast keeps the low 8 bits of the sum.
  for (uint32_t i = 0; i < sizeof bits; ++i) bytes += static_cast<char>((bits >> (8 * i)) + kHashCode + i);
  return ToBase64(bytes);
}

std::optional<float> EncodingData::Decode(std::string_view text) {
  if (text.empty()) return 0.0f;
  const std::string bytes = FromBase64(text);
  uint32_t bits = 0;
  // Text that is not Base64 arrives here as no bytes and also fails.
  if (bytes.size() < sizeof bits) return std::nullopt;
  for (uint32_t i = 0; i < sizeof bits; ++i)
    bits |= ((static_cast<uint8_t>(bytes[i]) - kHashCode - i) & 0xFF) << (8 * i);
  const auto value = std::bit_cast<float>(bits);
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace tf
