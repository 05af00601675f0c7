#pragma once

namespace tf {

/// SIGTERM, SIGINT and SIGHUP: a logout, a shutdown, Ctrl+C or a closed terminal asking the game to stop. Until
/// `Catch` they end it at once, as they do while it checks its files and while a message box waits.
class StopSignals {
 public:
  /// From here on each is noted instead, so that the game can save before it ends. One that the game was started
  /// with ignored, as under nohup, stays ignored.
  static void Catch();
  /// Back to ending the game at once.
  static void Release();
  /// Whether one came while they were caught.
  static bool Received();
};

}  // namespace tf
