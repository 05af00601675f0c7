#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/check.h"
#include "engine/content/leaning.h"

namespace tf {

struct ShippedFilesReport {
  ContentReport content;
  /// Each fault, with its file and what is wrong with it, once. The check logs none of them.
  std::vector<std::string> faults;
};

/// A check of files that a higher layer reads, run with those of the engine. It logs an error for each damaged file,
/// naming it. It goes beside the code that reads them: `const FilesCheck kCheck(&CheckTables);`.
class FilesCheck {
 public:
  explicit FilesCheck(void (*check)());

  static const std::vector<void (*)()>& All();
};

/// Whether that folder of what the game ships is there. If not, it logs the folder as missing, so that a check does
/// not name each of its files.
bool HasShippedFolder(std::string_view folder);

/// Checks all that the game ships. First each file on its own: that it is there, can be read and is not too large,
/// and that it has the form of its kind (content parses; atlas pages, fonts and sounds have whole headers). Then it
/// builds every scene, template and record, and keeps only the faults of files that lean on no damaged file: a damaged
/// file would make much of what names it fail too, and those faults would bury it.
ShippedFilesReport CheckShippedFiles(Unused unused);

/// The faults to tell, each once, in the order first met: every one of the files on their own (`own`), and of those met
/// while content was built (`built`), each missing file that it met, with the files that name it gathered on its
/// line, and each other fault whose file neither is damaged nor leans on a damaged one.
std::vector<std::string> MergedFaults(const std::vector<std::string>& own, const std::vector<std::string>& built,
                                      Leaning& leaning);

}  // namespace tf
