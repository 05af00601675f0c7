#include "platform/files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

fs::path dataDir;

fs::path FindAssetDir() {
  std::error_code error;
  const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path inBuildTree = programDir / "share/treadfall";
  return fs::exists(inBuildTree, error) ? inBuildTree : programDir.parent_path() / "share/treadfall";
}

/// A home that is not absolute would put the save wherever the game was started from.
fs::path HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return home;
  constexpr long kEnoughForAnEntry = 16384;
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? suggested : kEnoughForAnEntry);
  passwd entry{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  if (found && fs::path(found->pw_dir).is_absolute()) return found->pw_dir;
  return {};
}

}  // namespace

const fs::path& Files::AssetDir() {
  static const fs::path kFolder = FindAssetDir();
  return kFolder;
}

const fs::path& Files::DataDir() { return dataDir; }

void Files::SetDataDir(fs::path folder) { dataDir = std::move(folder); }

fs::path Files::DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "treadfall";
  const fs::path home = HomeDir();
  return home.empty() ? fs::path() : home / ".local/share/treadfall";
}

std::vector<fs::path> Files::List(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::path& file : fs::directory_iterator(folder, error)) {
    if (file.extension() == extension) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

std::optional<std::string> Files::Read(const fs::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const fs::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "treadfall-XXXXXX";
  if (!mkdtemp(name.data())) Log::Fatal("cannot make a temporary folder");
  folder = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(folder, error);
}

}  // namespace tf
