#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/result.h"

namespace tf {

class SaveFile;

/// The persistent key-value store. Reads come from memory, and a read of another type than the entry's gives the
/// default. What was written between two commits reaches the disk whole or not at all.
///
/// The newest living store is the current one, so a test gets an empty save by declaring `Store store;`.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;
  /// What was done about a damaged file on opening.
  enum class Recovery { notNeeded, fromBackup, afresh };

  /// A store in memory alone.
  Store();
  /// The store kept in `folder`. It fails when the folder cannot be written or another game is using it.
  static Result<std::unique_ptr<Store>> Open(const std::filesystem::path& folder);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  static Store& Current();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }
  const Entries& entries() const { return values; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Called at the end of each frame. After a failure, which it reports, the changes wait for the next call.
  bool Commit();
  bool IsFailing() const { return failing; }
  /// Failing because another game has the folder now.
  bool IsTakenOver() const;
  Recovery recovery() const;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  Entries values;
  std::set<std::string, std::less<>> changedKeys;
  std::unique_ptr<SaveFile> file;
  bool failing = false;
};

}  // namespace tf
