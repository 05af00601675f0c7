#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tf {

/// The save's scrambling key derives from this, so it never changes.
inline constexpr std::string_view kApplicationId = "org.treadfall.game";
inline constexpr std::string_view kProductName = "Treadfall";

/// Facts about the machine, and the services of its desktop.
class Device {
 public:
  static std::string ApplicationVersion();
  static std::string Name();
  /// "Linux".
  static std::string Platform();
  /// Random, made on first use and kept in the data folder.
  static std::string UniqueId();
  /// The player's preferred language as a lower-case ISO 639 code: "en", "es".
  static std::string Language();
  /// The player's region as two letters, such as "GB"; empty when the desktop names none.
  static std::string Region();

  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  /// Hands an http, https or mailto address to the desktop.
  static void OpenUrl(const std::string& url);

  /// A desktop has no motor and asks no permission; a port to a phone starts here.
  static void Vibrate(int /*milliseconds*/) {}
  static void RequestNotificationPermission() {}
};

/// While it lives, the Device keeps away from the real desktop and uses these fields.
class FakeDesktop {
 public:
  FakeDesktop();
  ~FakeDesktop();
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  std::string name = "Tester";
  std::string language = "en";
  std::string region;
  std::string clipboard;
  std::vector<std::string> openedUrls;

 private:
  FakeDesktop* outer;
};

}  // namespace tf
