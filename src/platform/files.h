#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace tf {

/// The kinds of file that the game reads. Each has a bound on its size, so that a link to an endless device or a
/// file grown by mistake can never grow the game.
enum class FileKind { text, page, font, sound, picture, save, saveLog };

/// What Files says of a file that is not there.
inline constexpr std::string_view kMissingFile = "missing";

/// The most bytes that a file of that kind may hold.
std::uintmax_t MostBytes(FileKind kind);
/// What Files says of a file beyond that bound.
std::string TooLarge(FileKind kind);

/// An open regular file within its kind's bound, for a library that reads it by itself.
struct OpenFile {
  struct Close {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };
  std::unique_ptr<std::FILE, Close> stream;
  std::uintmax_t size = 0;
};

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
  /// Only a regular file within its kind's bound is read. A pipe or a device is refused without waiting for it, with
  /// what is wrong: "missing", "a folder", "not a regular file", "unreadable: …" or "larger than …".
  static Result<OpenFile> Open(const std::filesystem::path& path, FileKind kind);
  /// The whole file, or what is wrong with it, as Open says.
  static Result<std::string> Load(const std::filesystem::path& path, FileKind kind);
  /// The whole file, or nothing whatever is wrong with it.
  static std::optional<std::string> Read(const std::filesystem::path& path, FileKind kind = FileKind::text);
  /// The files under AssetDir() that the game has opened so far, relative to it, in the order of their names.
  static std::vector<std::string> Opened();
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
