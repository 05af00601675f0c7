#include "engine/shipped_files.h"

#include <map>
#include <set>

#include "engine/render/atlas.h"
#include "engine/ui/glyph_atlas.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

// Filled before main() by each file that declares a check.
std::vector<void (*)()>& Checks() {
  static std::vector<void (*)()> checks;
  return checks;
}

constexpr std::string_view kNamedBy = ": missing, named by ";
constexpr size_t kNamersShown = 3;

std::string Listed(const std::vector<std::string>& namers) {
  const size_t shown = std::min(namers.size(), kNamersShown);
  std::string list = fmt::to_string(fmt::join(namers.begin(), namers.begin() + static_cast<long>(shown), ", "));
  return shown < namers.size() ? fmt::format("{} and {} more", list, namers.size() - shown) : list;
}

/// Each fault once, in the order first met; the files that name a missing one are gathered on its line. Once content
/// is built, what else failed beside a missing file mostly follows from it, so it is left out.
std::vector<std::string> Merged(const std::vector<std::string>& faults, bool built) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  std::map<std::string, std::vector<std::string>> namers;
  for (const std::string& fault : faults) {
    const size_t named = fault.find(kNamedBy);
    const std::string line = named == std::string::npos ? fault : fault.substr(0, named + kNamedBy.size());
    if (seen.insert(line).second) lines.push_back(line);
    if (named == std::string::npos) continue;
    std::vector<std::string>& those = namers[line];
    std::string namer = fault.substr(named + kNamedBy.size());
    if (std::ranges::find(those, namer) == those.end()) those.push_back(std::move(namer));
  }
  if (built && !namers.empty()) std::erase_if(lines, [&](const std::string& line) { return !namers.contains(line); });
  for (std::string& line : lines) {
    if (const auto found = namers.find(line); found != namers.end()) line += Listed(found->second);
  }
  return lines;
}

}  // namespace

FilesCheck::FilesCheck(void (*check)()) { Checks().push_back(check); }

const std::vector<void (*)()>& FilesCheck::All() { return Checks(); }

bool HasShippedFolder(std::string_view folder) {
  std::error_code error;
  if (std::filesystem::is_directory(Files::AssetDir() / folder, error)) return true;
  Log::Error("{}: missing", folder);
  return false;
}

ShippedFilesReport CheckShippedFiles(Unused unused) {
  const LogCapture log;
  ShippedFilesReport report;
  CheckContentFiles();
  Atlas::Shipped().CheckPages();
  CheckFonts();
  for (void (*check)() : FilesCheck::All()) check();
  const bool whole = log.errors.empty();
  if (whole) report.content = CheckContent(unused);
  report.faults = Merged(log.errors, whole);
  return report;
}

}  // namespace tf
