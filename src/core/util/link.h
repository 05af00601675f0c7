#pragma once

#include <string>
#include <string_view>

namespace tf {

/// The addresses that the game can hand to the desktop. Each is empty until the publisher's settings give it.
namespace Link {

std::string linkGame();
std::string linkPrivacy();
/// A feedback mail about `topic` that begins with facts about the device.
std::string GetLinkMail(std::string_view topic);

/// An empty address opens nothing.
void Open(const std::string& address);

}  // namespace Link

}  // namespace tf
