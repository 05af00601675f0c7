/*
 * Feeds arbitrary bytes to the time reply parser: refusal is fine, but an accepted time must be
 * plausible.
 */
#include "fuzz.h"
#include "online/net/time_online.h"

void tf::Fuzz(std::string_view input) {
  const auto time = TimeOnline::ParseReply(input);
  if (!time) return;
  Require(time->kind == DateTime::Kind::utc, "the server's time is universal");
  Require(*time >= *DateTime::From(2000, 1, 1) && *time < *DateTime::From(2100, 1, 1), "it lies in this century");
}
