#include "platform/save_file.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using Database = SaveFile::Database;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kFoldAtPages = 500;
/// The log only restarts when a fold ends between two writes. Past this size the writer folds it, stall or not.
constexpr int kMostPages = 4000;

bool Execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

Database Connect(const fs::path& path) {
  sqlite3* database = nullptr;
  sqlite3_open(path.c_str(), &database);
  return Database(database);
}

std::string Text(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// SQLite's verdict on reading the whole file, or SQLITE_TOOBIG beyond the bound of a save.
int ReadAll(sqlite3* database, Store::Entries& entries) {
  entries.clear();
  // A log may hold pages beyond the end of the file: the bound is on the two together.
  const Statement size =
      Prepare(database, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
  if (!size || sqlite3_step(size.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  if (static_cast<uintmax_t>(sqlite3_column_int64(size.get(), 0)) > MostBytes(FileKind::save)) return SQLITE_TOOBIG;
  const Statement check = Prepare(database, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  if (Text(check, 0) != "ok") return SQLITE_CORRUPT;

  const Statement rows = Prepare(database, "SELECT key, value FROM prefs");
  if (!rows) return sqlite3_errcode(database);
  int status = SQLITE_OK;
  while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER: entries[Text(rows, 0)] = sqlite3_column_int(rows.get(), 1); break;
      case SQLITE_FLOAT: entries[Text(rows, 0)] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
      case SQLITE_TEXT: entries[Text(rows, 0)] = Text(rows, 1); break;
      default: break;
    }
  }
  return status == SQLITE_DONE ? SQLITE_OK : status;
}

/// Anything else, such as a full disk, is no reason to give up on the file. A plain error is a missing table.
bool IsDamage(int status) { return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR; }

int ReadFile(const fs::path& path, Store::Entries& entries) {
  const Database database = Connect(path);
  // Closing would otherwise fold the log into a file that may be damaged.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return ReadAll(database.get(), entries);
}

Failure Refusal(const fs::path& path, std::string_view reason) {
  return {fmt::format("cannot open {}: {}", path.string(), reason)};
}

/// SQLite calls a full disk a "disk I/O error".
Failure CannotOpen(const fs::path& path, std::string_view reason) {
  constexpr uintmax_t kRoomToWork = 1 << 20;
  std::error_code error;
  const bool isFull = fs::space(path.parent_path(), error).available < kRoomToWork;
  return Refusal(path, isFull ? "the disk is full" : reason);
}

/// SQLite refuses a file whose path leaves no room within its bound for "-journal" after it, and the backup's draft
/// is the longest name that it opens in the folder.
std::optional<Failure> CheckPathLength(const fs::path& folder) {
  const size_t most = sqlite3_vfs_find(nullptr)->mxPathname - std::strlen("-journal") - std::strlen("/save.db.bak.new");
  std::error_code error;
  const fs::path absolute = fs::absolute(folder, error);
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  if ((error ? absolute : resolved).string().size() <= most) return std::nullopt;
  return Failure{
      fmt::format("cannot keep the save in {}: its path is longer than {} bytes, the most that the save allows",
                  folder.string(), most)};
}

/// A save and logs that the game could never have written, or that SQLite could not open, are refused before it
/// touches them: reading is then bounded by what the game writes.
std::optional<Failure> CheckFiles(const fs::path& path) {
  const std::pair<fs::path, FileKind> files[] = {
      {path, FileKind::save}, {path.string() + "-wal", FileKind::saveLog}, {path.string() + "-shm", FileKind::saveLog}};
  for (const auto& [file, kind] : files) {
    const auto opened = Files::Open(file, kind);
    if (!opened && opened.failure().message != kMissingFile) return Refusal(file, opened.failure().message);
  }
  // SQLite makes a save at the end of a link to nothing, when its folder is there.
  std::error_code error;
  const fs::path target = path.parent_path() / fs::read_symlink(path, error);
  if (!error && !fs::exists(target, error) && !fs::is_directory(target.parent_path(), error)) {
    return Refusal(path, fmt::format("a link to {}, whose folder is missing", target.string()));
  }
  return std::nullopt;
}

/// What SQLite makes beside the save and a refused launch leaves no trace of: the file on a first launch, and logs.
class Leftovers {
 public:
  explicit Leftovers(const fs::path& path) {
    for (fs::path file : {path, fs::path(path.string() + "-wal"), fs::path(path.string() + "-shm")}) {
      std::error_code error;
      if (fs::symlink_status(file, error).type() == fs::file_type::not_found) made.push_back(std::move(file));
    }
  }
  ~Leftovers() {
    std::error_code error;
    for (const fs::path& file : made) fs::remove(file, error);
  }
  Leftovers(const Leftovers&) = delete;
  Leftovers& operator=(const Leftovers&) = delete;

  /// The launch goes on, and what was made is the game's.
  void Keep() { made.clear(); }

 private:
  std::vector<fs::path> made;
};

Failure CannotWrite(const fs::path& path) {
  return {fmt::format("cannot write to {}: {}", path.string(), std::strerror(errno))};
}

/// Moves the file and its log to a name that nothing bears yet.
Result<fs::path> SetAside(const fs::path& path) {
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  fs::remove(path.string() + "-shm", error);
  // Reading the file may have made an empty log; one that holds frames goes with the file.
  const fs::path log = path.string() + "-wal";
  if (fs::file_size(log, error) == 0) {
    fs::remove(log, error);
  } else {
    fs::rename(log, aside.string() + "-wal", error);
  }
  fs::rename(path, aside, error);
  if (error) return Failure{fmt::format("cannot set the damaged {} aside: {}", path.string(), error.message())};
  return aside;
}

/// The copy is made first: were the disk too full for it, the next launch would find no save and start afresh.
Result<fs::path> Replace(const fs::path& path, const fs::path& backup) {
  const auto copy = Files::Read(backup, FileKind::save);
  const fs::path draft = path.string() + ".restored";
  if (!copy || !Files::Write(draft, *copy)) return CannotOpen(path, "it is damaged, and its backup cannot be copied");
  auto aside = SetAside(path);
  std::error_code error;
  if (aside) fs::rename(draft, path, error);
  if (error) return Failure{fmt::format("cannot restore {}: {}", backup.string(), error.message())};
  return aside;
}

/// Leaves a sound file or none at `path`, and its entries in `entries`.
Result<Store::Recovery> ReadOrRecover(const fs::path& path, const fs::path& backup, Store::Entries& entries) {
  using enum Store::Recovery;
  Store::Recovery recovery = notNeeded;
  std::error_code error;
  while (fs::exists(path, error)) {
    const int status = ReadFile(path, entries);
    if (status == SQLITE_OK) break;
    if (status == SQLITE_TOOBIG) return Refusal(path, TooLarge(FileKind::save));
    if (!IsDamage(status)) return CannotOpen(path, sqlite3_errstr(status));
    entries.clear();
    const bool hasBackup = fs::exists(backup, error);
    const bool firstLaunchWasCutShort = !hasBackup && fs::is_empty(path, error);
    if (firstLaunchWasCutShort) break;
    recovery = hasBackup && recovery == notNeeded ? fromBackup : afresh;
    auto aside = recovery == fromBackup ? Replace(path, backup) : SetAside(path);
    if (!aside) return aside.failure();
    Log::Warning("the save is damaged and was set aside as {}; {}", aside->string(),
                 recovery == fromBackup ? "going back to the backup" : "starting afresh");
  }
  return recovery;
}

void BackUp(sqlite3* database, const fs::path& backup) {
  const std::string draft = backup.string() + ".new";
  std::error_code error;
  fs::remove(draft, error);
  const Statement copy = Prepare(database, "VACUUM INTO ?");
  Bind(copy.get(), 1, draft);
  const bool copied = sqlite3_step(copy.get()) == SQLITE_DONE;
  if (copied) fs::rename(draft, backup, error);
  if (!copied || error) Log::Warning("cannot back the save up to {}", backup.string());
}

}  // namespace

void SaveFile::Close::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

Result<std::unique_ptr<SaveFile>> SaveFile::Open(const fs::path& folder, Store::Entries& entries) {
  if (auto tooLong = CheckPathLength(folder)) return *tooLong;
  auto lock = FolderLock::Take(folder);
  if (!lock) return lock.failure();
  const fs::path path = folder / "save.db";
  const fs::path backup = folder / "save.db.bak";
  // SQLite would open a read-only save without a word, and leave read-only logs beside it.
  for (const fs::path& place : {folder, path}) {
    if (access(place.c_str(), W_OK) != 0 && errno != ENOENT) return CannotWrite(place);
  }
  if (auto refused = CheckFiles(path)) return *refused;
  Leftovers leftovers(path);
  auto recovery = ReadOrRecover(path, backup, entries);
  if (!recovery) return recovery.failure();

  Database database = Connect(path);
  if (!Execute(database.get(),
               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;")) {
    return CannotOpen(path, sqlite3_errmsg(database.get()));
  }
  if (!entries.empty()) BackUp(database.get(), backup);
  leftovers.Keep();
  return std::make_unique<SaveFile>(std::move(*lock), std::move(database), path, *recovery);
}

SaveFile::SaveFile(FolderLock folderLock, Database connection, const fs::path& path, Store::Recovery recovery)
    : recovery(recovery),
      folderLock(std::move(folderLock)),
      database(std::move(connection)),
      foldingThread([this, path](const std::stop_token& stop) { FoldLogWhenAsked(stop, path); }) {
  const auto hook = [](void* self, sqlite3*, const char*, int pages) {
    static_cast<SaveFile*>(self)->OnLogGrew(pages);
    return SQLITE_OK;
  };
  sqlite3_wal_hook(database.get(), hook, this);
}

std::optional<Failure> SaveFile::Write(const std::set<std::string, std::less<>>& keys, const Store::Entries& entries) {
  if (auto lost = folderLock.Keep()) return lost;
  const Statement put =
      Prepare(database.get(), "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT DO UPDATE SET value = ?2");
  const Statement erase = Prepare(database.get(), "DELETE FROM prefs WHERE key = ?");
  const auto write = [&](const std::string& key) {
    const auto entry = entries.find(key);
    sqlite3_stmt* statement = entry == entries.end() ? erase.get() : put.get();
    sqlite3_reset(statement);
    Bind(statement, 1, key);
    if (entry != entries.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, entry->second);
    return sqlite3_step(statement) == SQLITE_DONE;
  };
  if (put && erase && Execute(database.get(), "BEGIN IMMEDIATE") && std::ranges::all_of(keys, write) &&
      Execute(database.get(), "COMMIT")) {
    return std::nullopt;
  }
  Failure failure{fmt::format("cannot save: {}", sqlite3_errmsg(database.get()))};
  Execute(database.get(), "ROLLBACK");
  return failure;
}

/// A fold that is under way holds SQLite's one checkpoint lock, and would make the writer's own fold give up at once;
/// a slow disk would then let the log grow without end. So past the bound the writer waits for it to end, and folds
/// with the thread kept idle, which lets the next write start the log afresh.
void SaveFile::OnLogGrew(int pages) {
  if (pages >= kMostPages) {
    const std::scoped_lock lock(mutex);
    foldWanted = false;
    sqlite3_wal_checkpoint(database.get(), nullptr);
  } else if (pages >= kFoldAtPages) {
    // While a fold is under way the next write asks again.
    const std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock) return;
    foldWanted = true;
    asked.notify_one();
  }
}

void SaveFile::FoldLogWhenAsked(const std::stop_token& stop, const fs::path& path) {
  std::unique_lock lock(mutex);
  while (asked.wait(lock, stop, [this] { return std::exchange(foldWanted, false); })) {
    Execute(Connect(path).get(), "PRAGMA wal_checkpoint(PASSIVE)");
  }
}

}  // namespace tf
