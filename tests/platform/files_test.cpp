#include "platform/files.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tf {
namespace {

namespace fs = std::filesystem;

/// Sets or clears an environment variable, and puts it back as it was.
class Environment {
 public:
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
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  const char* name;
  std::optional<std::string> old;
};

TEST(Files, TheSaveStaysInTheHomeFolderWhateverTheEnvironmentSays) {
  const fs::path home = getpwuid(getuid())->pw_dir;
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

}  // namespace
}  // namespace tf
