#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/describe.h"
#include "engine/scene/global.h"

namespace tf {

/// What a publisher sets. content/settings.yaml explains each and gives its default.
struct Settings {
  /// Empty until the game loads them.
  static Settings& Current() { return Global<Settings>(); }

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

  DESCRIBE_FIELDS(Settings, storeUrl, privacyUrl, feedbackRecipients, flagUrl, timeHost, timePort, testCode,
                  networkReachable, advertUnits, remoteValues)
};

}  // namespace tf
