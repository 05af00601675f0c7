#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "platform/descriptor.h"
#include "platform/result.h"

namespace tf {

/// Keeps a second game off the data folder: a record lock on a file in it, which an NFS server keeps for all its
/// clients. The file may be deleted or renamed under a running game, so the game looks again before each write.
class FolderLock {
 public:
  /// Fails with the reason: the folder cannot be made or written, the file cannot be locked, or another game holds it.
  static Result<FolderLock> Take(const std::filesystem::path& folder);

  /// A lock file that is gone is made anew and locked. One that another game made in its place means that game has
  /// the folder now, and nothing more of this one is saved there.
  std::optional<Failure> Keep();
  /// Whether the last Keep found that another game has the folder now.
  bool IsTakenOver() const { return takenOver; }

 private:
  struct Held {
    Descriptor file;
    dev_t device;
    ino_t inode;
  };
  FolderLock(std::filesystem::path folder, Held held);

  std::filesystem::path folder;
  std::optional<Held> held;
  bool takenOver = false;
};

}  // namespace tf
