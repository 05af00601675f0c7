#include "platform/files.h"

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
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/treadfall";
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
