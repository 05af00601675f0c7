#include "engine/shipped_files.h"

#include "engine/render/atlas.h"
#include "engine/ui/glyph_atlas.h"
#include "platform/log.h"

namespace tf {

ShippedFilesReport CheckShippedFiles(Unused unused) {
  const LogCapture log;
  ShippedFilesReport report{.content = CheckContent(unused)};
  Atlas::Shipped().CheckPages();
  CheckFonts();
  report.faults = log.errors;
  return report;
}

}  // namespace tf
