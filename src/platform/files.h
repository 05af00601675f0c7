#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

/// Where the game's files are, and whole-file reading and writing.
class Files {
 public:
  /// What ships with the game (content/, audio/, atlases, fonts), found from the executable's place.
  static const std::filesystem::path& AssetDir();
  /// The player's folder: the save, the settings override, caches.
  static const std::filesystem::path& DataDir();
  static void SetDataDir(std::filesystem::path folder);
  /// $XDG_DATA_HOME/treadfall, by default under the home folder. Empty when the player has no home folder.
  static std::filesystem::path DefaultDataDir();

  /// The files of a folder that have that extension (".ogg"), in the order of their names.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// Makes the folders on the way. A reader sees the old file or the new one, never a part.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
};

/// A new, empty folder that is removed with all that it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return folder; }

 private:
  std::filesystem::path folder;
};

}  // namespace tf
