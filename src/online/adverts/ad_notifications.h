/*
 * Holds the event names as shared constants. The text of each equals its identifier, the prefix
 * gives the format and the suffix the moment. Sender and listener must use the same text to meet,
 * so both should take it from here.
 */
#pragma once

/// The names under which the advert controllers dispatch on NamedEventDispatcher<EventData>.
namespace tf::Constant {

inline constexpr const char* AOA_LOADED = "AOA_LOADED";
inline constexpr const char* AOA_CLOSED = "AOA_CLOSED";
inline constexpr const char* AOA_OPEN = "AOA_OPEN";
inline constexpr const char* AOA_CLICK = "AOA_CLICK";
inline constexpr const char* INTER_LOADED = "INTER_LOADED";
inline constexpr const char* INTER_CLOSED = "INTER_CLOSED";
inline constexpr const char* INTER_OPEN = "INTER_OPEN";
inline constexpr const char* BANNER_LOADED = "BANNER_LOADED";
inline constexpr const char* REWARD_LOADED = "REWARD_LOADED";
inline constexpr const char* REWARD_OPEN = "REWARD_OPEN";
inline constexpr const char* REWARD_CLOSED = "REWARD_CLOSED";

}  // namespace tf::Constant
