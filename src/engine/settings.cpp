#include "engine/settings.h"

#include <algorithm>
#include <cstdint>

#include "engine/content/check.h"
#include "engine/content/register.h"
#include "engine/math/parse_number.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kDefaultsPath = "settings";
const NeededContent kNeeded(kDefaultsPath);

/// How the remote configuration reads each value that the local kit serves.
enum class RemoteKind : uint8_t { wholeNumber, boolean, text };

constexpr std::pair<std::string_view, RemoteKind> kRemoteValues[] = {
    {"show_interstitial_ads_interval", RemoteKind::wholeNumber},
    {"m_firstInterstitialOffset", RemoteKind::wholeNumber},
    {"in_game_level_show_ads", RemoteKind::wholeNumber},
    {"in_game_ads_enabled", RemoteKind::boolean},
    {"in_game_reward_enabled", RemoteKind::boolean},
    {"in_game_interstitia_enabled", RemoteKind::boolean},
    {"in_game_aoa_enabled", RemoteKind::boolean},
    {"in_game_banner_enabled", RemoteKind::boolean},
    {"latest_version", RemoteKind::text},
};

constexpr int kMostPort = 65535;

/// Something that a mail link can name: no spaces, and none of the marks that separate a link's addresses and fields.
bool IsMailAddress(std::string_view text) {
  const auto isPlain = [](char c) {
    return static_cast<unsigned char>(c) > ' ' && std::string_view("?&;,<>\"").find(c) == std::string_view::npos;
  };
  const std::size_t at = text.find('@');
  return at != 0 && at != text.npos && at + 1 < text.size() && text.find('@', at + 1) == text.npos &&
         std::ranges::all_of(text, isPlain);
}

void CheckRemoteValue(const Node& entry) {
  const auto known = std::ranges::find(kRemoteValues, entry.key, &std::pair<std::string_view, RemoteKind>::first);
  if (known == std::end(kRemoteValues)) {
    return entry.Fault(
        fmt::format("unknown remote value; expected one of: {}", fmt::join(kRemoteValues | std::views::keys, ", ")));
  }
  if (known->second == RemoteKind::wholeNumber && !ParseNumber<int32_t>(entry.text)) {
    entry.Expected("a whole number from -2147483648 to 2147483647");
  } else if (known->second == RemoteKind::boolean && entry.text != "true" && entry.text != "false") {
    entry.Expected("true or false");
  }
}

}  // namespace

REGISTER(Settings);

void Read(const Node& node, Settings& settings, const ReadContext& context) {
  ReadFields(node, settings, context);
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
