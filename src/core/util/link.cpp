/*
 * Builds the store, privacy and feedback addresses from the current settings and hands them to the
 * device. A missing setting gives an empty string, which Open ignores, so callers can pass a
 * result straight on.
 */
#include "core/util/link.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <cctype>

#include "core/save/game_datas.h"
#include "engine/settings.h"
#include "platform/device.h"

namespace tf {
namespace {

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const char letter : text) {
    // A plain char may be negative, which isalnum doesn't accept and which would spoil the two hex
    // digits.
    const auto byte = static_cast<unsigned char>(letter);
    // Other bytes are escaped one by one: a space becomes %20, and a two-byte UTF-8 letter becomes
    // two escapes.
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != text.npos;
    encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

std::string Link::linkGame() {
  const std::string& store = Settings::Current().storeUrl;
  if (store.empty()) return {};
  // A store address that already holds a query is extended with an ampersand.
  return fmt::format("{}{}id={}", store, store.find('?') == store.npos ? '?' : '&', kApplicationId);
}

std::string Link::linkPrivacy() { return Settings::Current().privacyUrl; }

std::string Link::GetLinkMail(std::string_view topic) {
  const std::vector<std::string>& recipients = Settings::Current().feedbackRecipients;
  if (recipients.empty()) return {};
  const std::string subject = fmt::format("{} - {}", kProductName, topic);
  const std::string body = fmt::format(
      " - Device: {} - Platform: {} - Language: {} - Ver: {} - Map: {}"
      " - Your feedback: [Please write your feedback after this section]",
      Device::Name(), Device::Platform(), Device::Language(), Device::ApplicationVersion(), GameDatas::StageCurrent());
  // Encoding keeps an ampersand in the topic or device name from starting a new mail field.
  return fmt::format("mailto:{}?subject={}&body={}", fmt::join(recipients, ";"), PercentEncoded(subject),
                     PercentEncoded(body));
}

void Link::Open(const std::string& address) {
  if (!address.empty()) Device::OpenUrl(address);
}

}  // namespace tf
