#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tf {

/// Lines for developers, on stderr. An error is a fault of ours: tests and playtest fail on any.
class Log {
 public:
  enum class Level { info, warning, error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::error, format, fmt::make_format_args(args...));
  }

  /// For a broken invariant, past which nothing can be trusted.
  [[noreturn]] static void Fatal(std::string_view message);

  /// Errors logged outside any LogCapture since the process began.
  static int ErrorCount();

  /// Lines below this level are dropped. It starts at `warning`.
  static void SetThreshold(Level level);

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

/// While it lives, lines of every level are collected here, and neither printed nor counted.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(std::string_view text) const;

  std::vector<std::string> lines;
  /// The errors among them.
  std::vector<std::string> errors;

 private:
  LogCapture* outer;
};

}  // namespace tf
