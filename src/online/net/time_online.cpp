/*
 * Asks a time server over TCP, cuts the date and time out of its reply, and falls back on the
 * device's clock.
 */
#include "online/net/time_online.h"

#include "engine/settings.h"
#include "platform/network.h"

namespace tf {
namespace {

constexpr NetworkLimits kLimits{.time = std::chrono::seconds(2), .bytes = 1024};

// A reply begins "\n60374 24-03-05 14:07:09".
constexpr size_t kStampStart = 7;
constexpr size_t kStampLength = 17;
constexpr size_t kDateLength = 8;

}  // namespace

// For the sample reply above, the 17 characters from index 7 are "24-03-05 14:07:09". The space at
// index 8 becomes a T, and the result is parsed as "2024-03-05T14:07:09Z". A short reply, or one
// without that space, gives none.
std::optional<DateTime> TimeOnline::ParseReply(std::string_view reply) {
  if (reply.size() < kStampStart + kStampLength) return std::nullopt;
  std::string stamp(reply.substr(kStampStart, kStampLength));
  if (std::exchange(stamp[kDateLength], 'T') != ' ') return std::nullopt;
  return DateTime::ParseIso("20" + stamp + "Z");
}

std::optional<DateTime> TimeOnline::GetUTCTime() {
  const Settings& settings = Settings::Current();
  if (settings.timeHost.empty() || !settings.networkReachable) return std::nullopt;
  auto reply = ReadTcpReply(settings.timeHost, settings.timePort, kLimits);
  return reply ? ParseReply(*reply) : std::nullopt;
}

DateTime TimeOnline::UTCValue() {
  // Read before the request, so the fallback is the time of the call and not of the end of the
  // wait.
  const DateTime deviceTime = Clock::UtcNow();
  return GetUTCTime().value_or(deviceTime);
}

}  // namespace tf
