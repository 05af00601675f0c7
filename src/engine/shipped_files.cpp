/*
 * Checks the shipped files and reduces the logged faults to a list worth reading.
 * CheckShippedFiles captures the log, runs the checks of single files, then builds the content,
 * and MergedFaults joins both sets of faults. The shared Leaning holds which files are damaged, so
 * files have to be marked there before the faults that may follow from them are judged. Other code
 * adds checks through FilesCheck objects.
 */
#include "engine/shipped_files.h"

#include <map>
#include <set>

#include "engine/content/leaning.h"
#include "engine/render/atlas.h"
#include "engine/scene/global.h"
#include "engine/ui/glyph_atlas.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

// Filled before main() by each file that declares a check.
std::vector<void (*)()>& Checks() {
  // Made on first use, so a FilesCheck in another file can register whatever the order of static
  // initialisation.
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

// The file or folder that a fault is about: "content/gifts.yaml" of "content/gifts.yaml:19: with: ...".
std::string_view SubjectOf(std::string_view fault) { return fault.substr(0, fault.find(':')); }

// Where in it: "content/gifts.yaml:19".
std::string_view PlaceOf(std::string_view fault) {
  // Looks for the second colon, from just after the first; a fault without one is returned whole.
  return fault.substr(0, fault.find(':', SubjectOf(fault).size() + 1));
}

}  // namespace

std::vector<std::string> MergedFaults(const std::vector<std::string>& own, const std::vector<std::string>& built,
                                      Leaning& leaning) {
  std::vector<std::string> lines;
  std::set<std::string> seen;
  std::map<std::string, std::vector<std::string>> namers;
  std::vector<const std::string*> faults;
  for (const std::string& fault : own) faults.push_back(&fault);
  // A missing file that building met is damaged on its own.
  for (const std::string& fault : built) {
    // Needs a pass of its own: a fault early in the list may lean on a file found missing later.
    if (fault.find(kNamedBy) != std::string::npos) leaning.Damage(SubjectOf(fault));
  }
  for (const std::string& fault : built) {
    const bool missing = fault.find(kNamedBy) != std::string::npos;
    if (missing || !leaning.LeansOnDamage(SubjectOf(fault), PlaceOf(fault))) faults.push_back(&fault);
  }
  for (const std::string* fault : faults) {
    const size_t named = fault->find(kNamedBy);
    // A missing file's line is cut after the marker, so faults that differ only in the namer
    // become one line. The namers are added once all are known.
    const std::string line = named == std::string::npos ? *fault : fault->substr(0, named + kNamedBy.size());
    if (seen.insert(line).second) lines.push_back(line);
    if (named == std::string::npos) continue;
    std::vector<std::string>& those = namers[line];
    std::string namer = fault->substr(named + kNamedBy.size());
    if (std::ranges::find(those, namer) == those.end()) those.push_back(std::move(namer));
  }
  for (std::string& line : lines) {
    if (const auto found = namers.find(line); found != namers.end()) line += Listed(found->second);
  }
  return lines;
}

FilesCheck::FilesCheck(void (*check)()) { Checks().push_back(check); }

const std::vector<void (*)()>& FilesCheck::All() { return Checks(); }

bool HasShippedFolder(std::string_view folder) {
  std::error_code error;
  if (std::filesystem::is_directory(Files::AssetDir() / folder, error)) return true;
  Log::Error("{}: missing", folder);
  return false;
}

ShippedFilesReport CheckShippedFiles(Unused unused) {
  LogCapture log;
  ShippedFilesReport report;
  Leaning& leaning = Global<Leaning>();
  CheckContentFiles();
  // The checks that read content find nothing in a file that is damaged.
  for (const std::string& fault : log.errors) leaning.Damage(SubjectOf(fault));
  Atlas::Shipped().CheckPages();
  CheckFonts();
  for (void (*check)() : FilesCheck::All()) check();
  // Empties the log, so that what it holds after CheckContent are the faults of building alone.
  const std::vector<std::string> own = std::exchange(log.errors, {});
  // MergedFaults marks just the missing files in the second set, so the damaged ones of the first
  // are marked here.
  for (const std::string& fault : own) leaning.Damage(SubjectOf(fault));
  leaning.noting = true;
  report.content = CheckContent(unused);
  report.faults = MergedFaults(own, log.errors, leaning);
  leaning.noting = false;
  return report;
}

}  // namespace tf
