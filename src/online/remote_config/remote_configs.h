#pragma once

#include <string>

#include "online/adverts/ad_manager.h"
#include "online/kits/remote_config_kit.h"
#include "online/singleton.h"

namespace tf {

/// Fetches the remote switches once at start-up and hands them to the AdManager. After a failed fetch or a bad number
/// the policy stays unconfigured until the next launch. It also records the day of the first launch.
class RemoteConfigs : public Singleton<RemoteConfigs> {
 public:
  /// What has been read so far, which after a bad number is not all.
  AdManager::Config config;
  std::string latestVersion;

  void FetchDataAsync();
  /// 0 when the saved date is unreadable.
  static int GetDaysSinceFirstLaunch();

 private:
  void OnInitialize() override;
  void OnDependenciesChecked(DependencyStatus status);
  void FetchComplete(FetchStatus status);
  void ApplyValues();

  DESCRIBE(RemoteConfigs, Component)
};

}  // namespace tf
