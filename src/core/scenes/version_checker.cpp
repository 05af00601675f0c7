/*
 * Compares the application's version with the one it is told and, if that is newer, asks the
 * player whether to open the game's link.
 */
#include "core/scenes/version_checker.h"

#include <charconv>
#include <ranges>

#include "core/language/language_manager.h"
#include "core/notices/game_notice.h"
#include "core/util/link.h"
#include "core/util/text_utils.h"
#include "engine/content/register.h"
#include "platform/device.h"

namespace tf {
namespace {

constexpr Color kVersionColor{1, 0, 0, 1};

/// Without trailing zeros, so that 1.2 and 1.2.0 are equal.
std::vector<int> NumbersOf(std::string_view version) {
  std::vector<int> numbers;
  for (const auto step : std::views::split(version, '.')) {
    // The new element starts at 0 and stays so when its part holds no number, which keeps later
    // parts in place.
    std::from_chars(step.data(), step.data() + step.size(), numbers.emplace_back());
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

}  // namespace

REGISTER(VersionChecker);

void VersionChecker::OnGetVersion(const std::string& version) {
  // Vectors compare number by number, so 1.10 is newer than 1.9, although it sorts lower as text.
  if (NumbersOf(Device::ApplicationVersion()) >= NumbersOf(version)) return;
  GameNotice::PushConfirm(
      Format(LanguageManager::GetText("notice_update_game"), GameExtension::ToColor(version, kVersionColor)),
      {kNoOwner, [] { Link::Open(Link::linkGame()); }});
}

}  // namespace tf
