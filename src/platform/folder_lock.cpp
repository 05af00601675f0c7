#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Older games locked a file called "lock", which may be left behind read-only: this one has a name of its own.
constexpr const char* kFileName = "game.lock";
/// A try is lost only to a file that is deleted or renamed between its opening and its locking.
constexpr int kTries = 5;

enum class Outcome { locked, heldByAnother, replaced, failed };

/// Locks the whole of an open file, which the path may no longer name by then. After a failure errno says why.
Outcome LockWhole(int descriptor, const fs::path& file, struct stat& locked) {
  // The lock belongs to this open file: a second opening in the same game is refused as well, and closing another
  // descriptor of the file does not let it go.
  struct flock whole{};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(descriptor, F_OFD_SETLK, &whole) != 0) {
    return errno == EAGAIN || errno == EACCES ? Outcome::heldByAnother : Outcome::failed;
  }
  struct stat named{};
  if (fstat(descriptor, &locked) != 0) return Outcome::failed;
  if (stat(file.c_str(), &named) != 0) return errno == ENOENT ? Outcome::replaced : Outcome::failed;
  return named.st_dev == locked.st_dev && named.st_ino == locked.st_ino ? Outcome::locked : Outcome::replaced;
}

Failure Refusal(std::string_view doing, const fs::path& place, int cause) {
  return {fmt::format("cannot {} {}: {}", doing, place.string(), std::strerror(cause))};
}

/// A file that is not there could not be made in the folder.
Failure CannotOpen(const fs::path& file, int cause) {
  std::error_code error;
  const bool exists = fs::symlink_status(file, error).type() != fs::file_type::not_found;
  return Refusal("write to", exists ? file : file.parent_path(), cause);
}

Descriptor Open(const fs::path& file, int creation) {
  return Descriptor(open(file.c_str(), O_RDWR | O_CLOEXEC | creation, S_IRUSR | S_IWUSR));
}

/// Makes the folder and those on its way to it, and takes away those that it made when it fails.
std::error_code MakeFolders(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> missing;
  for (fs::path place = folder; !place.empty() && !fs::exists(fs::symlink_status(place, error));
       place = place.parent_path()) {
    missing.push_back(place);
  }
  fs::create_directories(folder, error);
  if (!error) return error;
  std::error_code ignored;
  for (const fs::path& made : missing) fs::remove(made, ignored);
  return error;
}

}  // namespace

FolderLock::FolderLock(fs::path folder, Held held) : folder(std::move(folder)), held(std::move(held)) {}

Result<FolderLock> FolderLock::Take(const fs::path& folder) {
  if (const std::error_code error = MakeFolders(folder)) {
    std::error_code ignored;
    // The system would call a link to nothing a file that exists.
    const fs::path target = fs::read_symlink(folder, ignored);
    const bool leadsNowhere = !target.empty() && !fs::exists(folder, ignored);
    const std::string why =
        leadsNowhere ? fmt::format("a link to {}, which is missing", target.string()) : error.message();
    return Failure{fmt::format("cannot make the folder {}: {}", folder.string(), why)};
  }
  const fs::path file = folder / kFileName;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    Descriptor opened = Open(file, O_CREAT);
    if (!opened) return CannotOpen(file, errno);
    struct stat locked{};
    switch (LockWhole(opened.get(), file, locked)) {
      case Outcome::locked: return FolderLock(folder, Held{std::move(opened), locked.st_dev, locked.st_ino});
      case Outcome::heldByAnother:
        return Failure{fmt::format("another game is already running on {}", folder.string())};
      case Outcome::failed: return Refusal("lock", file, errno);
      case Outcome::replaced: break;
    }
  }
  return Failure{fmt::format("cannot lock {}: it is deleted or replaced as soon as it is made", file.string())};
}

std::optional<Failure> FolderLock::Keep() {
  const fs::path file = folder / kFileName;
  takenOver = false;
  const auto tookOver = [this] {
    takenOver = true;
    return Failure{fmt::format("another game has taken over {}", folder.string())};
  };
  struct stat named{};
  if (stat(file.c_str(), &named) == 0) {
    if (named.st_dev == held->device && named.st_ino == held->inode) return std::nullopt;
    return tookOver();
  }
  if (errno != ENOENT) return Refusal("lock", file, errno);
  // Only a file that this game makes is its own; a game that made one first holds the folder.
  Descriptor made = Open(file, O_CREAT | O_EXCL);
  if (!made) return errno == EEXIST ? tookOver() : CannotOpen(file, errno);
  struct stat locked{};
  switch (LockWhole(made.get(), file, locked)) {
    case Outcome::locked: held.emplace(Held{std::move(made), locked.st_dev, locked.st_ino}); return std::nullopt;
    case Outcome::failed: return Refusal("lock", file, errno);
    case Outcome::heldByAnother:
    case Outcome::replaced: break;
  }
  return tookOver();
}

}  // namespace tf
