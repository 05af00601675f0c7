#include "platform/message_text.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/log.h"
#include "platform/stop_signals.h"

namespace tf {
namespace {

// What a file of random bytes could put into a message, and a terminal or a box could take for an order.
TEST(MessageText, ShowsWhatIsNotTextEscaped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ñandú/“quoted” \uFFFD\nnext line", "ñandú/“quoted” \uFFFD\nnext line"},
      {"\x1b]0;title\x07 \x1b[2J", "\\x1b]0;title\\x07 \\x1b[2J"},
      {"tab\there\rover\x7f", "tab\\x09here\\x0dover\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},                                      // a control character of the second half of Latin-1
      {"\xff\xfe!", "\\xff\\xfe!"},                           // bytes that begin no letter
      {"a\xe2\x82z", "a\\xe2\\x82z"},                         // a letter cut short
      {"\xc0\xaf\xe0\x80\xaf", "\\xc0\\xaf\\xe0\\x80\\xaf"},  // a slash written long
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                    // half of a UTF-16 pair
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},           // past the last letter
  };
  for (const auto& [message, shown] : cases) EXPECT_EQ(Escaped(message), shown) << shown;
}

TEST(MessageText, ALogLineOnTheTerminalIsEscapedToo) {
  testing::internal::CaptureStderr();
  Log::Warning("found {}", "\x1b[2J\xff");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: found \\x1b[2J\\xff\n");
}

// In boxes of 10 letters by 4 rows.
TEST(MessageText, FitsABoxWrappingAndShortening) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"short\n\nlines", "short\n\nlines"},
      {"a/b/c/defghij/klm", "a/b/c/\ndefghij/\nklm"},
      {"one two three", "one two\nthree"},
      {"abcdefghijklmnop", "abcdefghij\nklmnop"},
      {"ñññññññññññ", "ññññññññññ\nñ"},
      {"0123456789abcdefghijklmnopqrstuvwxyzABCD", "0123456789\nabc...qrst\nuvwxyzABCD"},
      {"1\n2\n3\n4", "1\n2\n3\n4"},
      {"1\n2\n3\n4\n5\n6", "1\n2\n3\n... and 3 more lines"},
      {"1\n2\n0123456789abcdef", "1\n2\n0123456789\nabcdef"},
      {"1\n2\n3\n0123456789abcdef", "1\n2\n3\n... and 2 more lines"},
  };
  for (const auto& [message, fitted] : cases) EXPECT_EQ(FittedToBox(message, 10, 4), fitted) << message;
}

TEST(StopSignals, AreNotedOnceCaughtAndLeaveAnIgnoredOneIgnored) {
  const auto handler = [](int signal) {
    struct sigaction now{};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
  };
  const auto hangUp = std::signal(SIGHUP, SIG_IGN);
  StopSignals::Catch();
  EXPECT_EQ(handler(SIGHUP), SIG_IGN);
  EXPECT_FALSE(StopSignals::Received());
  std::raise(SIGTERM);
  EXPECT_TRUE(StopSignals::Received());
  StopSignals::Release();
  EXPECT_EQ(handler(SIGTERM), SIG_DFL);
  EXPECT_EQ(handler(SIGHUP), SIG_IGN);
  std::signal(SIGHUP, hangUp);
}

}  // namespace
}  // namespace tf
