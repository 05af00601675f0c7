#include "engine/settings.h"

#include "engine/content/check.h"
#include "engine/content/register.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kDefaultsPath = "settings";
const NeededContent kNeeded(kDefaultsPath);

}  // namespace

REGISTER(Settings);

Settings& Settings::Current() { return *RecordRef(LoadRecord<Settings>(kDefaultsPath)); }

std::optional<Failure> Settings::Override(const std::filesystem::path& file) {
  const auto text = Files::Read(file);
  if (!text) return std::nullopt;
  Settings defaults = *this;
  const LogCapture faults;
  const Node root = ParseYaml(*text, file.native());
  if (!root.IsNone()) Read(root, *this, ReadContext());
  advertUnits.merge(defaults.advertUnits);
  remoteValues.merge(defaults.remoteValues);
  if (faults.lines.empty()) return std::nullopt;
  return Failure{faults.lines.front()};
}

}  // namespace tf
