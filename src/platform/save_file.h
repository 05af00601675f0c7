#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/folder_lock.h"
#include "platform/result.h"
#include "platform/store.h"

struct sqlite3;

namespace tf {

/// save.db, the store's side on disk, with its lock and its backup. Writing never waits for the disk: a thread of its
/// own folds SQLite's log into the file.
class SaveFile {
 public:
  struct Close {
    void operator()(sqlite3* database) const;
  };
  using Database = std::unique_ptr<sqlite3, Close>;

  /// Fills `entries`. A sound file is copied to save.db.bak; a damaged one is set aside and the copy takes its place.
  static Result<std::unique_ptr<SaveFile>> Open(const std::filesystem::path& folder, Store::Entries& entries);

  SaveFile(FolderLock folderLock, Database database, const std::filesystem::path& path, Store::Recovery recovery);

  /// One transaction. Keys that `entries` lacks are deleted. Nothing is written once another game has the folder.
  std::optional<Failure> Write(const std::set<std::string, std::less<>>& keys, const Store::Entries& entries);

  bool IsTakenOver() const { return folderLock.IsTakenOver(); }

  const Store::Recovery recovery;

 private:
  void OnLogGrew(int pages);
  void FoldLogWhenAsked(const std::stop_token& stop, const std::filesystem::path& path);

  FolderLock folderLock;
  Database database;
  /// Guards `foldWanted`, and is held by the folding thread while it folds.
  std::mutex mutex;
  std::condition_variable_any asked;
  bool foldWanted = false;
  std::jthread foldingThread;
};

}  // namespace tf
