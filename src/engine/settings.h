#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/read.h"
#include "engine/content/record.h"
#include "platform/result.h"

namespace tf {

/// What a publisher sets. content/settings.yaml explains each and gives its default.
struct Settings : Record {
  static Settings& Current();

  /// Takes over the keys of a file, if there is one. The two maps are merged entry by entry.
  std::optional<Failure> Override(const std::filesystem::path& file);

  /// The advert network's id of a unit that content names.
  const std::string& AdvertUnit(const std::string& name) const {
    const auto found = advertUnits.find(name);
    return found == advertUnits.end() ? name : found->second;
  }

  std::string storeUrl;
  std::string privacyUrl;
  std::vector<std::string> feedbackRecipients;
  std::string flagUrl;
  std::string timeHost;
  int timePort = 0;
  std::string testCode;
  bool networkReachable = true;
  std::map<std::string, std::string> advertUnits;
  std::map<std::string, std::string> remoteValues;

  DESCRIBE(Settings, Record, storeUrl, privacyUrl, feedbackRecipients, flagUrl, timeHost, timePort, testCode,
           networkReachable, advertUnits, remoteValues)
};

/// Reads the fields and holds each value to what the game can use, with file and line where it is not.
void Read(const Node& node, Settings& settings, const ReadContext& context);

}  // namespace tf
