#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tf {

/// How the game reads a remote value: a whole number within 32 bits, true or false, or any text.
enum class RemoteKind : uint8_t { wholeNumber, boolean, text };

struct RemoteValue {
  std::string_view key;
  RemoteKind kind;
};

/// The remote values that the game reads, and no others. The remote configuration reads them; the settings refuse any
/// other key, and any value that its reading would refuse.
namespace remote {

inline constexpr RemoteValue kInterstitialInterval{"show_interstitial_ads_interval", RemoteKind::wholeNumber};
inline constexpr RemoteValue kFirstInterstitialOffset{"m_firstInterstitialOffset", RemoteKind::wholeNumber};
inline constexpr RemoteValue kAdsEnabled{"in_game_ads_enabled", RemoteKind::boolean};
inline constexpr RemoteValue kLatestVersion{"latest_version", RemoteKind::text};
inline constexpr RemoteValue kInterstitialEnabled{"in_game_interstitia_enabled", RemoteKind::boolean};
inline constexpr RemoteValue kAoaEnabled{"in_game_aoa_enabled", RemoteKind::boolean};
inline constexpr RemoteValue kRewardEnabled{"in_game_reward_enabled", RemoteKind::boolean};
inline constexpr RemoteValue kBannerEnabled{"in_game_banner_enabled", RemoteKind::boolean};
inline constexpr RemoteValue kLevelShowAds{"in_game_level_show_ads", RemoteKind::wholeNumber};

inline constexpr std::array kAll = {kInterstitialInterval, kFirstInterstitialOffset, kAdsEnabled,
                                    kLatestVersion,        kInterstitialEnabled,     kAoaEnabled,
                                    kRewardEnabled,        kBannerEnabled,           kLevelShowAds};

}  // namespace remote
}  // namespace tf
