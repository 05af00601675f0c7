/*
 * Finds the game's folders and reads and writes whole files. Reads go through one gate, which
 * opens the path, judges the open descriptor by type and size, and hands back a stream. Loading
 * into a string builds on that gate, and the optional form of it drops the reason for a failure.
 * The gate also notes the path in a locked set when it lies under the asset folder. The data
 * folder is empty until it is set, while the asset folder is found once, on first use.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>

#include "platform/log.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

fs::path dataDir;

constexpr std::uintmax_t kMegabyte = 1 << 20;

// Music is decoded on another thread, so the record of opened files is shared.
std::mutex openedLock;
std::set<std::string> opened;

void NoteOpened(const fs::path& path) {
  // The comparison is of text alone and touches no disk, so both sides are normalised first: with
  // the assets in /opt/share/treadfall, /opt/share/treadfall/audio/../a.ogg is noted as a.ogg.
  const fs::path inside = path.lexically_normal().lexically_relative(Files::AssetDir().lexically_normal());
  if (inside.empty() || *inside.begin() == "..") return;
  const std::scoped_lock hold(openedLock);
  opened.insert(inside.generic_string());
}

std::string Unreadable(int error) { return fmt::format("unreadable: {}", std::strerror(error)); }

fs::path FindAssetDir() {
  std::error_code error;
  const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path inBuildTree = programDir / "share/treadfall";
  // A program in /opt/bin with no share folder beside it looks in /opt/share/treadfall.
  return fs::exists(inBuildTree, error) ? inBuildTree : programDir.parent_path() / "share/treadfall";
}

/// A home that is not absolute would put the save wherever the game was started from.
fs::path HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && fs::path(home).is_absolute()) return home;
  constexpr long kEnoughForAnEntry = 16384;
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system names no size.
  std::vector<char> buffer(suggested > 0 ? suggested : kEnoughForAnEntry);
  passwd entry{};
  passwd* found = nullptr;
  getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
  // pw_dir may point into the buffer, so it is returned as a path with its own copy.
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
  // A folder that cannot be opened gives an iterator already at its end, hence an empty list.
  for (const fs::path& file : fs::directory_iterator(folder, error)) {
    if (file.extension() == extension) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

std::uintmax_t MostBytes(FileKind kind) {
  switch (kind) {
    case FileKind::text:
    case FileKind::picture: return 16 * kMegabyte;
    case FileKind::font: return 32 * kMegabyte;
    case FileKind::page:
    case FileKind::sound: return 64 * kMegabyte;
    case FileKind::save: return 16 * kMegabyte;
    case FileKind::saveLog: return 32 * kMegabyte;
  }
  return 0;
}

std::string TooLarge(FileKind kind) {
  return fmt::format("larger than {} MB, the most that it may be", MostBytes(kind) / kMegabyte);
}

Result<OpenFile> Files::Open(const fs::path& path, FileKind kind) {
  NoteOpened(path);
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    const int error = errno;
    return Failure{error == ENOENT || error == ENOTDIR ? std::string(kMissingFile) : Unreadable(error)};
  }
  OpenFile file;
  struct stat facts{};
  std::string fault;
  // From here the checks ask the descriptor and not the path, so they hold for the very file that
  // is read, even if the path is replaced meanwhile.
  if (fstat(descriptor, &facts) != 0) {
    fault = Unreadable(errno);
  } else if (S_ISDIR(facts.st_mode)) {
    fault = "a folder";
  } else if (!S_ISREG(facts.st_mode)) {
    fault = "not a regular file";
  } else if (static_cast<std::uintmax_t>(facts.st_size) > MostBytes(kind)) {
    fault = TooLarge(kind);
  } else if (fcntl(descriptor, F_SETFL, 0) != 0) {
    fault = Unreadable(errno);
  } else {
    // On success the stream owns the descriptor and closes it. If fdopen fails, the descriptor is
    // still closed below.
    file.stream.reset(fdopen(descriptor, "rb"));
    if (!file.stream) fault = Unreadable(errno);
  }
  if (!fault.empty()) {
    close(descriptor);
    return Failure{std::move(fault)};
  }
  file.size = static_cast<std::uintmax_t>(facts.st_size);
  return file;
}

Result<std::string> Files::Load(const fs::path& path, FileKind kind) {
  auto file = Open(path, kind);
  if (!file) return file.failure();
  // The size is the one found at opening: bytes added since are left out, and a file that has
  // shrunk since is a failure.
  std::string bytes(file->size, '\0');
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file->stream.get());
  if (got == bytes.size()) return bytes;
  return Failure{std::ferror(file->stream.get()) ? Unreadable(errno) : "cut short while it was read"};
}

std::optional<std::string> Files::Read(const fs::path& path, FileKind kind) {
  auto bytes = Load(path, kind);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

std::vector<std::string> Files::Opened() {
  const std::scoped_lock hold(openedLock);
  return {opened.begin(), opened.end()};
}

bool Files::Write(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The draft lies in the target's own folder, so the rename stays on one file system and replaces
  // the old file in one step.
  const fs::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes what is buffered, so a full disk shows in the stream's state before the
  // rename.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp overwrites the six X's in place with the name that it chose.
  std::string name = fs::temp_directory_path() / "treadfall-XXXXXX";
  if (!mkdtemp(name.data())) Log::Fatal("cannot make a temporary folder");
  folder = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(folder, error);
}

}  // namespace tf
