/*
 * Writes formatted lines to stderr, or into the newest living LogCapture. Captures form a stack:
 * each remembers the one it replaced and puts it back when destroyed, so they must end in the
 * reverse of the order in which they began.
 */
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/message_text.h"

namespace tf {
namespace {

// Indexed by the value of Level, so the order must match that enum.
constexpr std::array kLevelNames = {"info", "warning", "error"};

int errorCount = 0;
Log::Level threshold = Log::Level::warning;
LogCapture* capture = nullptr;

}  // namespace

void Log::Fatal(std::string_view message) {
  std::fprintf(stderr, "fatal: %s\n", Escaped(message).c_str());
  std::abort();
}

int Log::ErrorCount() { return errorCount; }

void Log::SetThreshold(Level level) { threshold = level; }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (capture) {
    // Kept as formatted, without the escaping that stderr gets.
    capture->lines.push_back(fmt::vformat(format, args));
    if (level == Level::error) capture->errors.push_back(capture->lines.back());
    return;
  }
  if (level == Level::error) ++errorCount;
  if (level < threshold) return;
  // A line may quote a file's bytes, which a terminal could take for orders.
  std::fprintf(stderr, "%s: %s\n", kLevelNames.at(static_cast<size_t>(level)),
               Escaped(fmt::vformat(format, args)).c_str());
}

LogCapture::LogCapture() : outer(std::exchange(capture, this)) {}

LogCapture::~LogCapture() { capture = outer; }

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace tf
