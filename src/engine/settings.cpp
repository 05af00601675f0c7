/*
 * Reads the publisher's settings from content and lets a separate file replace single values.
 * Override parses that file and hands it to Read, which fills the fields and then checks the port,
 * mail addresses and remote values. What is wrong goes to the log, where Override captures it and
 * turns the first line into its failure.
 */
#include "engine/settings.h"

#include <algorithm>
#include <cstdint>

#include "engine/content/check.h"
#include "engine/content/register.h"
#include "engine/math/parse_number.h"
#include "engine/remote_values.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kDefaultsPath = "settings";
const NeededContent kNeeded(kDefaultsPath);

constexpr int kMostPort = 65535;

/// Something that a mail link can name: no spaces, and none of the marks that separate a link's addresses and fields.
bool IsMailAddress(std::string_view text) {
  const auto isPlain = [](char c) {
    // Compared as an unsigned char, since a byte of a non-ASCII letter can be negative as a plain
    // char and would be refused like a space.
    return static_cast<unsigned char>(c) > ' ' && std::string_view("?&;,<>\"").find(c) == std::string_view::npos;
  };
  // Exactly one @ with text on both sides: a@b passes with `at` 1, while a@ fails because 1 + 1 is
  // not below its size of 2.
  const std::size_t at = text.find('@');
  return at != 0 && at != text.npos && at + 1 < text.size() && text.find('@', at + 1) == text.npos &&
         std::ranges::all_of(text, isPlain);
}

void CheckRemoteValue(const Node& entry) {
  const auto known = std::ranges::find(remote::kAll, entry.key, &RemoteValue::key);
  if (known == remote::kAll.end()) {
    return entry.Fault(fmt::format("unknown remote value; expected one of: {}",
                                   fmt::join(remote::kAll | std::views::transform(&RemoteValue::key), ", ")));
  }
  if (known->kind == RemoteKind::wholeNumber && !ParseNumber<int32_t>(entry.text)) {
    entry.Expected("a whole number from -2147483648 to 2147483647");
  } else if (known->kind == RemoteKind::boolean && entry.text != "true" && entry.text != "false") {
    entry.Expected("true or false");
  }
}

/// A data folder's settings may give another id to a unit that the game's own settings name, and name no other.
void CheckAdvertUnits(const Node& units, const std::map<std::string, std::string>& known) {
  for (const Node& entry : units.items) {
    if (known.contains(entry.key)) continue;
    entry.Fault(fmt::format("unknown advert unit; expected one of: {}", fmt::join(known | std::views::keys, ", ")));
  }
}

}  // namespace

REGISTER(Settings);

void Read(const Node& node, Settings& settings, const ReadContext& context) {
  ReadFields(node, settings, context);
  // Checked only when the node itself gives a port, so an absent key leaves the default unjudged.
  const Node* port = node.Find("timePort");
  if (port && (settings.timePort < 1 || settings.timePort > kMostPort)) {
    port->Expected(fmt::format("a port from 1 to {}", kMostPort));
  }
  if (const Node* recipients = node.Find("feedbackRecipients")) {
    for (const Node* recipient : recipients->AsList()) {
      if (!IsMailAddress(recipient->text)) recipient->Expected("a mail address");
    }
  }
  if (const Node* remote = node.Find("remoteValues")) {
    for (const Node& entry : remote->items) CheckRemoteValue(entry);
  }
}

Settings& Settings::Current() { return *RecordRef(LoadRecord<Settings>(kDefaultsPath)); }

std::optional<Failure> Settings::Override(const std::filesystem::path& file) {
  auto text = Files::Load(file, FileKind::text);
  if (!text && text.failure().message == kMissingFile) return std::nullopt;
  if (!text) return Failure{fmt::format("{}: {}", file.string(), text.failure().message)};
  // Copied before Read changes this object: the copy tells which advert units were known and
  // supplies the map entries that the file leaves out.
  Settings defaults = *this;
  const LogCapture faults;
  const Node root = ParseYaml(*text, file.native());
  if (!root.IsNone()) {
    Read(root, *this, ReadContext());
    if (const Node* units = root.Find("advertUnits")) CheckAdvertUnits(*units, defaults.advertUnits);
  }
  // merge adds only keys that are not there yet, so a value from the file wins over the default of
  // the same key.
  advertUnits.merge(defaults.advertUnits);
  remoteValues.merge(defaults.remoteValues);
  if (faults.lines.empty()) return std::nullopt;
  return Failure{faults.lines.front()};
}

}  // namespace tf
