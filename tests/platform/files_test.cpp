/*
 * Checks where saves are kept and which files may be loaded, with the exact message for each
 * refusal. The folder tests change environment variables through a guard that restores them. The
 * loading tests build real files, links and pipes in a temporary folder, and a file without read
 * permission is tried in a child process.
 */
#include "platform/files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Sets or clears an environment variable, and puts it back as it was.
class Environment {
 public:
  // A null value clears the variable. The name is kept as a pointer and must outlive this object,
  // while the old value is copied because setenv may overwrite what getenv returned.
  Environment(const char* name, const char* value) : name(name) {
    if (const char* was = std::getenv(name)) old = was;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~Environment() {
    if (old) {
      setenv(name, old->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // A copy would restore the variable a second time.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name;
  std::optional<std::string> old;
};

TEST(Files, TheSaveStaysInTheHomeFolderWhateverTheEnvironmentSays) {
  // Comes from the account database, so it does not depend on HOME.
  const fs::path home = getpwuid(getuid())->pw_dir;
  // Only absolute paths count. A relative XDG_DATA_HOME is passed over, and a HOME that is unset,
  // empty or relative gives way to the account's own folder.
  const struct {
    const char* dataHome;
    const char* home;
    fs::path expected;
  } cases[] = {
      {"/data", "/home/player", "/data/treadfall"},
      {nullptr, "/home/player", "/home/player/.local/share/treadfall"},
      {"relative", nullptr, home / ".local/share/treadfall"},
      {nullptr, "", home / ".local/share/treadfall"},
      {nullptr, "relative", home / ".local/share/treadfall"},
  };
  for (const auto& [dataHome, homeVariable, expected] : cases) {
    const Environment dataHomeSet("XDG_DATA_HOME", dataHome);
    const Environment homeSet("HOME", homeVariable);
    EXPECT_EQ(Files::DefaultDataDir(), expected)
        << (dataHome ? dataHome : "-") << " " << (homeVariable ? homeVariable : "-");
  }
}

TEST(Files, ReadsOnlyARegularFileWithinTheBoundOfItsKindAndSaysWhatIsWrongWithAnyOther) {
  const TemporaryFolder folder;
  const fs::path& at = folder.path();
  std::ofstream(at / "settings.yaml") << "timePort: 13";
  fs::create_directory(at / "folder");
  // Reading this would never end, so it has to be refused for what it is and not for its size.
  fs::create_symlink("/dev/zero", at / "endless");
  fs::create_symlink(at / "gone", at / "dangling");
  ASSERT_EQ(mkfifo((at / "pipe").c_str(), 0600), 0);
  // Sparse: it takes no room on the disk.
  std::ofstream(at / "huge").close();
  // One byte over the bound for text. The same file loads as a page at the end, since that kind
  // may be larger.
  fs::resize_file(at / "huge", MostBytes(FileKind::text) + 1);
  const struct {
    const char* name;
    std::string_view said;
  } cases[] = {
      {"settings.yaml", ""},
      {"nothing", kMissingFile},
      {"dangling", kMissingFile},
      {"folder", "a folder"},
      {"endless", "not a regular file"},
      {"pipe", "not a regular file"},  // without a writer, opening it would wait for ever
      {"huge", "larger than 16 MB, the most that it may be"},
  };
  for (const auto& [name, said] : cases) {
    const auto bytes = Files::Load(at / name, FileKind::text);
    EXPECT_EQ(bytes ? "" : bytes.failure().message, said) << name;
  }
  EXPECT_EQ(*Files::Load(at / "settings.yaml", FileKind::text), "timePort: 13");
  EXPECT_TRUE(Files::Load(at / "huge", FileKind::page));
}

TEST(Files, SaysThatAFileThatItMayNotReadIsUnreadable) {
  constexpr uid_t kNobody = 65534;
  const TemporaryFolder folder;
  std::ofstream(folder.path() / "locked") << "secret";
  fs::permissions(folder.path() / "locked", fs::perms::none);
  // The administrator may read any file, so there it is read as another account.
  const auto reading = [&folder] {
    // Runs in the child that EXPECT_EXIT starts, so the test process keeps its own account.
    if (geteuid() == 0 && setuid(kNobody) != 0) std::_Exit(EXIT_FAILURE);
    const auto bytes = Files::Load(folder.path() / "locked", FileKind::text);
    fmt::print(stderr, "{}", bytes ? "read" : bytes.failure().message);
    // Leaves at once, so none of the parent's clean-up runs in the child.
    std::_Exit(EXIT_SUCCESS);
  };
  EXPECT_EXIT(reading(), ::testing::ExitedWithCode(EXIT_SUCCESS), "unreadable: Permission denied");
}

}  // namespace
}  // namespace tf
