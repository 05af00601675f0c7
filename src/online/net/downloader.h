#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/network.h"

namespace tf {

/// Runs web requests as routines that outlive scenes. Without an Instance nothing is sent and nothing answered.
class Downloader : public Component {
 public:
  /// The body's bytes, or none after an error or for an empty body or an HTML page.
  using OnDownloaded = Callback<void(const std::optional<std::string>&)>;

  static inline Ref<Downloader> Instance;

  NetworkLimits limits{.time = std::chrono::seconds(15), .bytes = 4 << 20};

  /// Start-up hook.
  static void CreateInstance();

  /// Takes http, https and file addresses. `onProcess` hears the progress, from 0 to 1, in each frame of waiting.
  static RoutineHandle Download(const std::string& url, Callback<void(float)> onProcess, OnDownloaded callBack);
  /// `callback` hears true for success.
  static RoutineHandle Upload(const std::string& url, WebForm form, Callback<void(bool)> callback);

 private:
  void OnWake() override;
  Routine IEDownload(std::string url, Callback<void(float)> onProcess, OnDownloaded callBack);
  Routine IEUpload(std::string url, WebForm form, Callback<void(bool)> callback);

  DESCRIBE(Downloader, Component)
};

}  // namespace tf
