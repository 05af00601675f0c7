#pragma once

#include <string>
#include <string_view>

namespace tf {

/// Reads and writes the store in the save format: numbers scrambled under encoded keys, text as it is. Nothing is
/// cached. An integer passes through a float, so it is exact only up to 2^24.
class SavePrefs {
 public:
  /// A missing or damaged number gives what an older save kept plainly under `key`, or else `valueDefault`.
  static int GetInt(std::string_view key, int valueDefault = 0);
  static float GetFloat(std::string_view key, float valueDefault = 0);
  static std::string GetString(std::string_view key, std::string_view valueDefault = {});
  /// A flag is a number that is true exactly when it is 1.
  static bool GetFlag(std::string_view key, bool valueDefault = false) { return GetInt(key, valueDefault) == 1; }

  static void SetInt(std::string_view key, int value) { SetFloat(key, static_cast<float>(value)); }
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void SetFlag(std::string_view key, bool value) { SetInt(key, value); }

  /// Removes a number.
  static void DeleteKey(std::string_view key);
  /// Removes a text.
  static void DeleteKeyString(std::string_view key);
  static void DeleteAll();
};

}  // namespace tf
