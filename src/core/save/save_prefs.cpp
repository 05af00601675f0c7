/*
 * Keeps numbers as encoded text under encoded keys and texts plainly under their own, which is why
 * each kind has its own way to be read and deleted. Integers and flags go through the float
 * functions.
 */
#include "core/save/save_prefs.h"

#include <cmath>

#include "core/save/encoding_data.h"
#include "engine/math/numbers.h"
#include "platform/store.h"

namespace tf {
namespace {

float ReadNumber(std::string_view key, float fallback) {
  // The fallback is encoded too, so a missing entry decodes by the same path as a stored one; text
  // that fails to decode gives the fallback through value_or.
  const std::string text = Store::Current().GetString(EncodingData::Encode(key), EncodingData::Encode(fallback));
  return EncodingData::Decode(text).value_or(fallback);
}

}  // namespace

int SavePrefs::GetInt(std::string_view key, int valueDefault) {
  return ToInt(ReadNumber(key, static_cast<float>(Store::Current().GetInt(key, valueDefault))));
}

float SavePrefs::GetFloat(std::string_view key, float valueDefault) {
  const float plain = Store::Current().GetFloat(key, valueDefault);
  // An infinite or NaN plain value gives way to the default.
  return ReadNumber(key, std::isfinite(plain) ? plain : valueDefault);
}

std::string SavePrefs::GetString(std::string_view key, std::string_view valueDefault) {
  return Store::Current().GetString(key, valueDefault);
}

void SavePrefs::SetFloat(std::string_view key, float value) {
  Store::Current().SetString(EncodingData::Encode(key), EncodingData::Encode(value));
}

void SavePrefs::SetString(std::string_view key, std::string_view value) { Store::Current().SetString(key, value); }

void SavePrefs::DeleteKey(std::string_view key) { Store::Current().DeleteKey(EncodingData::Encode(key)); }

void SavePrefs::DeleteKeyString(std::string_view key) { Store::Current().DeleteKey(key); }

void SavePrefs::DeleteAll() { Store::Current().DeleteAll(); }

}  // namespace tf
