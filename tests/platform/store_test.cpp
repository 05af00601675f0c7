/*
 * Runs the save store against real files in temporary folders, through damage, full disks, missing
 * permissions, rival games and a writer killed midway. The usual path is to open a store, set
 * values, let the store go, which saves them, and open the folder again to see what reached the
 * disk. A folder admits one game at a time, so a store must be gone before the next one opens,
 * unless its lock file was taken away. Tests of a refusal also list the folder before and after,
 * to show that nothing in it changed. Cases that could end or hurt the process run in a child.
 */
#include "platform/store.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "support/full_disk.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// A busy disk: each sync that SQLite asks for takes a while. It stays so for the rest of the process.
void MakeSyncsSlow() {
  // SQLite gives a database and its log different methods; each kind gets a slowed copy.
  static std::array<const sqlite3_io_methods*, 4> usual{};
  // A slowed table has the same index as the usual one it was copied from, which is how a sync
  // finds its way back. Both are static because open files keep pointing into them.
  static std::array<sqlite3_io_methods, 4> slowed{};
  static std::mutex copying;
  // The functions below are handed to SQLite as plain C pointers and can capture nothing, so what
  // they share has to be static.
  static sqlite3_vfs* const disk = sqlite3_vfs_find(nullptr);
  // The copy keeps the file size and the other methods of the default disk; only its name and the
  // way it opens files differ.
  static sqlite3_vfs slow = *disk;
  slow.zName = "slow-syncs";
  slow.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int status = disk->xOpen(disk, name, file, flags, outFlags);
    // A failed open may leave the file without methods, and then there is no table to copy.
    if (!file->pMethods) return status;
    // The writer and the thread that folds the log may open files at the same time, and both could
    // claim the same free slot.
    const std::scoped_lock lock(copying);
    auto kind = std::ranges::find(usual, file->pMethods);
    if (kind == usual.end()) {
      kind = std::ranges::find(usual, nullptr);
      // With all four slots taken by other tables, the file keeps its usual methods and syncs at
      // full speed.
      if (kind == usual.end()) return status;
      *kind = file->pMethods;
      // The slot is filled before any file points to it, so a sync can read both tables without
      // the lock.
      sqlite3_io_methods& copy = slowed[kind - usual.begin()];
      copy = **kind;
      copy.xSync = [](sqlite3_file* synced, int syncFlags) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The file now points into the slowed tables, so the distance from their start is the
        // slot. Calling the file's own xSync instead would end up here again without end.
        return usual[synced->pMethods - slowed.data()]->xSync(synced, syncFlags);
      };
    }
    // Reached for a kind seen before as well as for a new one, so every later file of that kind is
    // slowed too.
    file->pMethods = &slowed[kind - usual.begin()];
    return status;
  };
  // The 1 makes this the default disk, which serves those who open a database without naming one.
  // It must therefore happen before the store is opened.
  sqlite3_vfs_register(&slow, 1);
}

/// What the folder holds besides the lock, each entry with its kind, size and time of change. SQLite rewrites the
/// index of a log whenever it reads the log, so that index has no time.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> listing;
  // Errors are swallowed: a folder that may not be read, such as one of mode 0300 for an ordinary
  // account, gives an empty listing instead of an exception.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path name = entry.path().filename();
    if (name == "game.lock") continue;
    // Asks about the entry itself and does not follow a link, so a link to /dev/zero is listed as
    // a link and not as a device.
    const auto status = entry.symlink_status(error);
    // Only a regular file has a size worth comparing; for a folder or a pipe the call would fail
    // or mean nothing fixed.
    const uintmax_t size = status.type() == fs::file_type::regular ? entry.file_size(error) : 0;
    const auto changed = name == "save.db-shm" ? 0 : entry.last_write_time(error).time_since_epoch().count();
    listing[name] = fmt::format("{} {} {}", static_cast<int>(status.type()), size, changed);
  }
  return listing;
}

// For tests in which opening has to succeed. A refusal goes to Log::Fatal with the store's own
// message, because the result is dereferenced right after.
std::unique_ptr<Store> Opened(const fs::path& folder) {
  auto store = Store::Open(folder);
  if (!store) Log::Fatal(store.failure().message);
  return std::move(*store);
}

class StoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<Store> Open() { return Opened(folder.path()); }

  TemporaryFolder folder;
  // Built from the folder, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  const fs::path save = folder.path() / "save.db";
};

// Values must come back with the type they were set with: 3 as a float although it is whole, and
// "12" as a string although it looks like a number.
TEST_F(StoreTest, KeepsValuesAndTheirTypesAcrossLaunches) {
  // The length counts 24 characters, the zero byte and the two bytes of ñ in UTF-8. Without it the
  // string would end at the zero byte.
  const std::string awkward("'); DROP TABLE prefs; --\0ñ", 27);
  {
    const auto store = Open();
    store->SetInt("int", -7);
    store->SetFloat("float", 3);
    store->SetString("digits", "12");
    store->SetString(awkward, awkward);
    store->SetInt("gone", 1);
    store->Commit();
    // No commit follows, so this deletion reaches the disk only because the store goes away at the
    // end of the block.
    store->DeleteKey("gone");
  }
  const Store::Entries expected = {{"int", -7}, {"float", 3.f}, {"digits", "12"}, {awkward, awkward}};
  auto store = Open();
  EXPECT_EQ(store->entries(), expected);
  // A value of another type is not converted: the getter returns the caller's default, as it would
  // for a missing key.
  EXPECT_EQ(store->GetInt("float", 99), 99);
  EXPECT_EQ(store->GetString("int", "none"), "none");

  store->DeleteAll();
  store->SetInt("int", 8);
  // The store has to go first, both to save the changes and to free the folder for the next
  // opening.
  store.reset();
  EXPECT_EQ(Open()->entries(), (Store::Entries{{"int", 8}}));
}

// The second launch leaves 6 in the save and 5 in the backup, so reading 5 afterwards proves that
// the backup was used.
TEST_F(StoreTest, SetsADamagedSaveAsideAndGoesBackToTheBackup) {
  Open()->SetInt("gold", 5);
  Open()->SetInt("gold", 6);
  const std::string sound = Files::Read(save).value();
  // Garbage, a file cut in half, one cut inside SQLite's 100-byte header, and an empty one. SQLite
  // alone would take the empty file for a new database; the store must treat it as damaged.
  const std::string damages[] = {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), sound.substr(0, 40), ""};
  for (int number = 1; const std::string& damaged : damages) {
    SCOPED_TRACE(number);
    Files::Write(save, damaged);
    const LogCapture log;
    EXPECT_EQ(Open()->GetInt("gold"), 5);
    EXPECT_TRUE(log.Contains("going back to the backup"));
    // Each damaged file is kept whole under the next free number, from 1 to 4, and none replaces
    // an earlier one. The number rises here, after the trace has used it.
    EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", save.string(), number++)), damaged);
  }
  // Only the kept files: nothing of the logs that reading them made.
  std::vector<std::string> names;
  // The listing is a sorted map without the lock file, so the names can be compared in a fixed
  // order.
  for (const auto& [name, facts] : Listing(folder.path())) names.push_back(name);
  EXPECT_THAT(names, ::testing::ElementsAre("save.db", "save.db.bak", "save.db.damaged-1", "save.db.damaged-2",
                                            "save.db.damaged-3", "save.db.damaged-4"));
}

// With neither file usable the store still opens, empty, and what is set from then on must last
// until the next launch.
TEST_F(StoreTest, StartsAfreshWhenTheBackupIsDamagedToo) {
  Files::Write(save, "garbage");
  Files::Write(folder.path() / "save.db.bak", "more garbage");
  const LogCapture log;
  Open()->SetInt("gold", 1);
  EXPECT_TRUE(log.Contains("starting afresh"));
  EXPECT_EQ(Open()->GetInt("gold"), 1);
}

TEST_F(StoreTest, ALaunchOnAFullDiskIsRefusedAndHarmsNothing) {
  // The store is a temporary, so it is gone before the disk has room again; even its closing
  // happens on the full disk.
  const auto opensOnAFullDisk = [this] {
    const FullDisk full;
    return static_cast<bool>(Store::Open(folder.path()));
  };
  const LogCapture log;
  EXPECT_FALSE(opensOnAFullDisk());
  // The refused first launch must not leave a half-made file, which this launch would take for a
  // damaged save.
  EXPECT_EQ(Open()->recovery(), Store::Recovery::notNeeded) << "a save that was never made is not damaged";

  Open()->SetInt("gold", 5);
  EXPECT_FALSE(opensOnAFullDisk());
  EXPECT_EQ(Open()->GetInt("gold"), 5);

  Files::Write(save, "garbage");
  // Setting the damaged save aside and restoring the backup needs room. Without it the garbage
  // stays where it is, and the next launch with room recovers the 5.
  EXPECT_FALSE(opensOnAFullDisk());
  EXPECT_EQ(Files::Read(save), "garbage");
  EXPECT_EQ(Open()->GetInt("gold"), 5);
}

TEST(Store, RefusesASaveThatItCouldNotHaveWrittenOrCannotOpenAndLeavesTheFolderAsItWas) {
  const auto sound = [](const fs::path& save) { Opened(save.parent_path())->SetInt("gold", 5); };
  // Makes a file one byte larger than its kind may be. Resizing extends it without writing all
  // those bytes.
  const auto grown = [](const fs::path& file, FileKind kind) {
    Files::Write(file, "");
    fs::resize_file(file, MostBytes(kind) + 1);
  };
  // What another program's writer leaves when it stops before folding its log into the file.
  const auto grownByItsLog = [](const fs::path& save) {
    sqlite3* database = nullptr;
    sqlite3_open(save.c_str(), &database);
    // Together with wal_autocheckpoint=0 this keeps the 17,000,000 bytes in the log after closing.
    // Save and log are then each within their own bounds of 16 and 32 MB, and only the database
    // that they form together is too large.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(
        database,
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs VALUES('unused', randomblob(17000000));",
        nullptr, nullptr, nullptr);
    sqlite3_close(database);
  };
  // The label is more than a trace: a case whose label begins with "a full disk" is opened while
  // the disk is full.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string says;
  } cases[] = {
      {"a folder", [](const fs::path& save) { fs::create_directory(save); }, "save.db: a folder"},
      {"a pipe", [](const fs::path& save) { mkfifo(save.c_str(), 0600); }, "save.db: not a regular file"},
      {"a link to an endless device", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
       "save.db: not a regular file"},
      {"a link to a folder that is missing", [](const fs::path& save) { fs::create_symlink("/nowhere/save.db", save); },
       "save.db: a link to /nowhere/save.db, whose folder is missing"},
      {"grown past its bound", [&](const fs::path& save) { grown(save, FileKind::save); },
       "save.db: larger than 16 MB, the most that it may be"},
      {"a log that is a folder",
       [&](const fs::path& save) {
         sound(save);
         fs::create_directory(save.string() + "-wal");
       },
       "save.db-wal: a folder"},
      {"a log grown past its bound",
       [&](const fs::path& save) {
         sound(save);
         grown(save.string() + "-wal", FileKind::saveLog);
       },
       "save.db-wal: larger than 32 MB, the most that it may be"},
      {"grown past its bound by its log", grownByItsLog, "save.db: larger than 16 MB, the most that it may be"},
      // A bound on the size of files stands for the full disk, and the message is SQLite's.
      {"a full disk, on the first launch", [](const fs::path&) {}, "save.db: "},
      {"a full disk", sound, "save.db: "},
  };
  for (const auto& [what, make, says] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder folder;
    const fs::path save = folder.path() / "save.db";
    make(save);
    const auto before = Listing(folder.path());
    // The disk is full during the opening alone. Making the case and listing the folder, before
    // and after, need it as usual.
    const auto store = [&] {
      std::optional<FullDisk> full;
      if (std::string_view(what).starts_with("a full disk")) full.emplace();
      return Store::Open(folder.path());
    }();
    // A store that opened against expectation turns into the word "opened", so the failed match
    // tells what happened.
    EXPECT_THAT(store ? "opened" : store.failure().message,
                ::testing::StartsWith(fmt::format("cannot open {}/{}", folder.path().string(), says)));
    EXPECT_EQ(Listing(folder.path()), before);
  }
}

TEST(Store, SaysThatTheFolderPathIsTooLongAndMakesNothing) {
  constexpr size_t kLongest = 488;
  const TemporaryFolder folder;
  // Appends names of at most 200 letters, as a single name may not exceed 255 bytes, and leaves
  // one byte for each slash. From a folder of 20 bytes to 489: 20 + 201 = 221, + 201 = 422, and
  // then a slash and 66 letters.
  const auto ofLength = [&](size_t length) {
    fs::path place = folder.path();
    while (place.string().size() < length) {
      place /= std::string(std::min<size_t>(200, length - place.string().size() - 1), 'x');
    }
    return place;
  };
  const fs::path tooLong = ofLength(kLongest + 1);
  ASSERT_EQ(tooLong.string().size(), kLongest + 1);
  const auto refused = Store::Open(tooLong);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.failure().message,
            fmt::format("cannot keep the save in {}: its path is longer than 488 bytes, the most that the save allows",
                        tooLong.string()));
  EXPECT_TRUE(fs::is_empty(folder.path()));
  // A name longer than the system allows, below a folder that is not there yet.
  const fs::path longName = folder.path() / "new" / std::string(256, 'x');
  EXPECT_EQ(Store::Open(longName).failure().message,
            "cannot make the folder " + longName.string() + ": File name too long");
  // The parent "new" must not be left behind either when the name below it cannot be made.
  EXPECT_TRUE(fs::is_empty(folder.path()));

  // At the bound the backup, the longest name, is made as well.
  const fs::path longest = ofLength(kLongest);
  // It takes two launches: the first makes the save, and after the second the backup must be there
  // too.
  Opened(longest)->SetInt("gold", 5);
  EXPECT_EQ(Opened(longest)->GetInt("gold"), 5);
  EXPECT_TRUE(fs::exists(longest / "save.db.bak"));
}

TEST_F(StoreTest, SaysWhyAFolderCannotBeWrittenAndUsesOneThatCannotBeRead) {
  constexpr uid_t kNobody = 65534;
  // Root may write anywhere: there the folder is given to another account, which plays.
  const bool asRoot = geteuid() == 0;
  // Runs in the child of a death test, so giving up root and leaving by _Exit do not touch the
  // test itself. The exit code is success whatever the store did; the text on stderr tells the
  // outcomes apart. As _Exit runs no destructors, the commit is explicit.
  const auto opening = [asRoot](const fs::path& place) {
    if (asRoot && setuid(kNobody) != 0) std::_Exit(EXIT_FAILURE);
    auto store = Store::Open(place);
    if (store) (*store)->SetInt("gold", 6);
    fmt::print(stderr, "{}", !store ? store.failure().message : (*store)->Commit() ? "saved" : "not saved");
    std::_Exit(EXIT_SUCCESS);
  };
  Open()->SetInt("gold", 5);
  // Older games locked a file of this name; left read-only, it is no hindrance.
  const fs::path oldLock = folder.path() / "lock";
  Files::Write(oldLock, "");
  const fs::path lock = folder.path() / "game.lock";
  const fs::path below = folder.path() / "below";
  const fs::path fresh = folder.path() / "fresh";
  fs::create_directory(fresh);
  // The files and folders whose modes the cases change. Under root they must belong to the playing
  // account, since the modes below restrict the owner.
  const fs::path places[] = {folder.path(), oldLock, lock, save, fresh};
  for (const fs::path& place : places) {
    if (asRoot) ASSERT_EQ(chown(place.c_str(), kNobody, kNobody), 0);
  }
  const struct {
    fs::path changed;
    fs::perms mode;
    fs::path opened;
    std::string says;
  } cases[] = {
      {folder.path(), fs::perms(0500), folder.path(),
       "cannot write to " + folder.path().string() + ": Permission denied"},
      {fresh, fs::perms(0500), fresh, "cannot write to " + fresh.string() + ": Permission denied"},
      {folder.path(), fs::perms(0500), below, "cannot make the folder " + below.string() + ": Permission denied"},
      {save, fs::perms(0400), folder.path(), "cannot write to " + save.string() + ": Permission denied"},
      {save, fs::perms(0200), folder.path(), "cannot open " + save.string() + ": unreadable: Permission denied"},
      {lock, fs::perms(0400), folder.path(), "cannot write to " + lock.string() + ": Permission denied"},
      {oldLock, fs::perms(0400), folder.path(), "saved"},
      {folder.path(), fs::perms(0300), folder.path(), "saved"},
  };
  for (const auto& [changed, mode, opened, says] : cases) {
    // Undoes the case before, so that exactly one place is restricted at a time.
    for (const fs::path& place : places) fs::permissions(place, fs::perms::owner_all);
    fs::permissions(changed, mode);
    const auto before = Listing(folder.path());
    EXPECT_EXIT(opening(opened), ::testing::ExitedWithCode(EXIT_SUCCESS), says) << changed << " " << opened;
    // A launch that saved has rightly changed the folder; only a refused one must leave it alone.
    if (says != "saved") EXPECT_EQ(Listing(folder.path()), before) << changed << " " << opened;
  }
}

TEST_F(StoreTest, RefusesASecondGameInThisProcessOrAnotherAndAFolderThatCannotBeMade) {
  const auto first = Open();
  const auto second = Store::Open(folder.path());
  ASSERT_FALSE(second);
  EXPECT_EQ(second.failure().message, "another game is already running on " + folder.path().string());
  // The child inherits a copy of the first store, and _Exit keeps that copy from being destroyed
  // and saving there.
  const auto opening = [this] {
    const auto store = Store::Open(folder.path());
    fmt::print(stderr, "{}", store ? "opened" : store.failure().message);
    std::_Exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(opening(), ::testing::ExitedWithCode(EXIT_SUCCESS), "another game is already running");
  EXPECT_THAT(Store::Open(save / "below").failure().message,
              HasSubstr("cannot make the folder " + (save / "below").string() + ": Not a directory"));
  const fs::path link = folder.path() / "link";
  fs::create_symlink("/nowhere", link);
  EXPECT_EQ(Store::Open(link).failure().message,
            "cannot make the folder " + link.string() + ": a link to /nowhere, which is missing");
  // The refused openings must not have displaced the running game's store as the current one.
  EXPECT_EQ(&Store::Current(), first.get());
}

TEST_F(StoreTest, ALockFileDeletedOrRenamedNeverLetsTwoGamesSave) {
  const fs::path lock = folder.path() / "game.lock";
  const std::function<void()> takeAway[] = {[&] { fs::remove(lock); },
                                            [&] { fs::rename(lock, folder.path() / "moved"); }};
  // The amount differs in each round, 1 and then 2, so a value left from the first round cannot
  // pass for one saved in the second.
  for (int gold = 0; const auto& takenAway : takeAway) {
    auto first = Open();
    // The running game makes the file anew at its next write, and a later game is refused.
    takenAway();
    first->SetInt("gold", ++gold);
    EXPECT_TRUE(first->Commit());
    const auto later = Store::Open(folder.path());
    ASSERT_FALSE(later);
    EXPECT_THAT(later.failure().message, HasSubstr("already running"));

    // One that comes before that write has the folder, and the first saves nothing more.
    takenAway();
    auto second = Open();
    const LogCapture log;
    first->SetInt("gold", 100);
    EXPECT_FALSE(first->Commit());
    EXPECT_TRUE(log.Contains("another game has taken over " + folder.path().string()));
    // Closing is another chance to save; the 100 must not slip into the second game's save that
    // way either.
    first.reset();
    EXPECT_EQ(second->GetInt("gold"), gold);
    second->SetInt("gems", gold);
    EXPECT_TRUE(second->Commit());
    second.reset();
    EXPECT_EQ(Open()->entries(), (Store::Entries{{"gems", gold}, {"gold", gold}}));
  }
}

TEST_F(StoreTest, ReportsAFailedWriteOnceAndRetriesIt) {
  auto store = Open();
  const LogCapture log;
  std::optional<FullDisk> full(std::in_place);
  store->SetInt("gold", 9);
  // The second commit runs only if the first one fails, so a false result means that both were
  // tried and both failed.
  const bool committed = store->Commit() || store->Commit();
  full.reset();

  EXPECT_FALSE(committed);
  EXPECT_EQ(log.lines.size(), 1u);
  // Nothing is set again: the value of the failed write must still be pending and go out now.
  EXPECT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(Open()->GetInt("gold"), 9);
}

// Each frame gives all 20 keys the same number, so a frame saved in part would show as differing
// values. The bound on the log leaves some slack: 4,000 pages of 4,096 bytes, each with a 24-byte
// header, make 16,480,000 bytes.
TEST_F(StoreTest, AKilledWriterLeavesWholeFramesAndABoundedLog) {
  constexpr int kKeys = 20;
  for (const int killAfter : {3, 200, 6000}) {
    int reached[2];
    ASSERT_EQ(pipe(reached), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      // The thread that folds the log then lags far behind the writer.
      MakeSyncsSlow();
      const auto store = Open();
      // Ends only with the kill. Closing the pipe tells the parent that the wanted frame is
      // committed, and the writing goes on.
      for (int frame = 1;; ++frame) {
        for (int key = 0; key < kKeys; ++key) store->SetInt(std::string(200, 'k') + std::to_string(key), frame);
        store->Commit();
        if (frame == killAfter) close(reached[1]);
      }
    }
    // The parent's copy of the writing end must be closed, or the read below would never see the
    // end of the pipe. No byte is sent; the read returns 0 once the writer has closed its copy
    // too.
    close(reached[1]);
    char none = 0;
    EXPECT_EQ(read(reached[0], &none, 1), 0);
    close(reached[0]);
    usleep(1000);
    kill(writer, SIGKILL);
    // Only when the writer is really gone is its hold on the folder certain to have ended.
    waitpid(writer, nullptr, 0);

    // The writer folds the log itself once it holds 4,000 pages of 4 KB.
    EXPECT_LT(fs::file_size(folder.path() / "save.db-wal"), 17'000'000u);
    const auto store = Open();
    ASSERT_EQ(store->entries().size(), size_t{kKeys});
    const Store::Value frame = store->entries().begin()->second;
    // The frame was committed before the pipe closed, so it must have survived; later ones may
    // have been saved as well.
    EXPECT_GE(std::get<int>(frame), killAfter);
    EXPECT_THAT(store->entries(), ::testing::Each(::testing::Pair(::testing::_, frame)));
  }
}

}  // namespace
}  // namespace tf
