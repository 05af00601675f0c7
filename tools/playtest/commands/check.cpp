/*
 * Runs the check of the shipped files, logs each fault it found and one line that names the unused
 * content, and returns the figures as the report.
 */
#include "engine/shipped_files.h"
#include "platform/log.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace tf {
namespace {

class CheckCommand : public Command {
  Report Run() override {
    // The driver is neither started nor stepped here; constructing it opens the game before the
    // check runs.
    const Driver driver;
    const ShippedFilesReport shipped = CheckShippedFiles(Unused::find);
    for (const std::string& fault : shipped.faults) Log::Error("{}", fault);
    const ContentReport& content = shipped.content;
    if (!content.unused.empty()) {
      Log::Error("no content uses {}; use them, or give the reason in content/unused.yaml",
                 fmt::join(content.unused, ", "));
    }
    return {{"templates", content.templates}, {"unused", content.unused}};
  }
};

PLAYTEST_COMMAND(CheckCommand, "check", "Check every shipped file and all content, and report every fault");

}  // namespace
}  // namespace tf
