#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace tf {

/// The time by the settings' daytime server, which a player cannot wind forward. Each reading asks the server and
/// holds the frame until it answers, for two seconds at most.
class TimeOnline {
 public:
  /// None without a server or a usable reply.
  static std::optional<DateTime> GetUTCTime();
  /// The server's time, or else the device's.
  static DateTime UTCValue();

  static std::optional<DateTime> ParseReply(std::string_view reply);
};

}  // namespace tf
