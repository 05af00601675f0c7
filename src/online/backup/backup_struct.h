#pragma once

#include <map>
#include <optional>
#include <string>

namespace tf {

/// A copy of the saved progress, by key. The name, the rating marks, the volumes and the language are not part of it.
struct BackupStruct {
  /// Gathers it afresh from the save. A number that was never saved has its default.
  void LoadData();
  /// Replaces the whole save, so that what the record does not cover is lost.
  void ForceData() const;

  std::map<std::string, int> keysInt;
  /// No progress is saved as a float.
  std::map<std::string, float> keysFloat;
  std::map<std::string, std::optional<std::string>> keysString;

 private:
  void LoadKeyInt();
  void LoadKeyString();
};

}  // namespace tf
