/*
 * Answers questions about the machine through SDL, the system and the data folder, and passes
 * clipboard text and links to the desktop. The name, language, region, clipboard and links come
 * from or go to a FakeDesktop while one lives; the version, platform and id do not. A failed
 * lookup gives an empty or default answer, and a failed action a warning.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <memory>
#include <random>

#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

// SDL hands over memory that has to go back through SDL_free, here on every way out.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

FakeDesktop* fake = nullptr;

/// The game writes sixteen digits. A file far longer is no id of the game's, and every board that shows the id would
/// hold a copy of it.
constexpr std::size_t kLongestId = 256;

}  // namespace

std::string Device::ApplicationVersion() { return TREADFALL_VERSION; }

std::string Device::Name() {
  if (fake) return fake->name;
  utsname system{};
  return uname(&system) == 0 ? system.nodename : "";
}

std::string Device::Platform() { return SDL_GetPlatform(); }

std::string Device::UniqueId() {
  const std::filesystem::path path = Files::DataDir() / "device-id";
  // An empty or overlong file counts as no id, and a new one takes its place.
  if (const auto kept = Files::Read(path); kept && !kept->empty() && kept->size() <= kLongestId) return *kept;
  std::random_device chance;
  // Padding each 32-bit number to eight digits keeps the id at sixteen, even when a number is
  // small.
  std::string id = fmt::format("{:08x}{:08x}", chance(), chance());
  // Without a data folder nothing is written, and after a failed write the caller still gets the
  // id.
  if (!Files::DataDir().empty() && !Files::Write(path, id)) Log::Warning("cannot write {}", path.string());
  return id;
}

std::string Device::Language() {
  if (fake) return fake->language;
  const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "en";
}

std::string Device::Region() {
  if (fake) return fake->region;
  const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->country ? locales->country : "";
}

std::string Device::Clipboard() {
  if (fake) return fake->clipboard;
  const SdlMemory<char> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
  if (fake) {
    fake->clipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning("cannot copy to the clipboard: {}", SDL_GetError());
  }
}

void Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    Log::Warning("'{}' is no web or mail address", url);
  } else if (fake) {
    fake->openedUrls.push_back(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
  }
}

FakeDesktop::FakeDesktop() : outer(std::exchange(fake, this)) {}

FakeDesktop::~FakeDesktop() { fake = outer; }

}  // namespace tf
