/*
 * Makes up arena and leaderboard data whose figures follow from the place alone, so repeated calls
 * agree. PlayerAt builds one profile, and the sample functions walk the places from 1 to count and
 * put it into their own form. The row at myPlace carries the user's own name and id, so SignIn
 * belongs before them; a myPlace outside the range leaves the user out.
 */
#include "playtest/sample_rivals.h"

#include "core/save/game_datas.h"
#include "online/sign_in/service_manager.h"
#include "playtest/driver.h"

namespace tf {
namespace {

constexpr std::array kNames{"Sprocket", "Iron Marta", "xX_BugZapper_3000_Xx", "Tuerca", "Pip", "Old Rust", "Noor"};
constexpr std::array kCountries{"BR", "ES", "JP", "MX", "CA", "SE", "KE", "VN", "IT"};

Profile PlayerAt(int place, int myPlace) {
  const bool mine = place == myPlace;
  // Places count from 1. Names repeat after seven, so place 8 is called like place 1, but the id
  // keeps its number and stays unique.
  return {.playerName = mine ? GameDatas::playerName() : kNames[(place - 1) % kNames.size()],
          .id = mine ? ServiceManager::GetUser().id : "rival" + std::to_string(place),
          .level = 60 - place,
          .expRatio = 0.4F,
          .national = ParseCountryCode(kCountries[(place - 1) % kCountries.size()]),
          .stageUnlocked = 20 - place / 3,
          .starCollected = 58 - place,
          .goldCollected = 1'284'000,
          .gemCollected = 9150,
          .heroes = {{HeroID::hero1, 30}, {HeroID::hero2, 22}, {HeroID::hero5, 9}},
          .drone = {{DroneID::craze, 12}}};
}

// Falls by 31 s a place, from 1869 s at the first, and stays positive up to place 61.
TimeSpan TimeAt(int place) { return TimeSpan::FromSeconds(1900 - 31 * place); }

// The first place has 13,737 kills, and the count stays positive up to place 53.
int KillsAt(int place) { return 14'000 - 263 * place; }

}  // namespace

void SignIn(Driver& game) {
  GameService::SignInService({});
  // Signing in finishes some frames later, and the user's id is needed by what follows.
  game.WaitUntil("the sign-in", ServiceManager::IsSignInService);
  game.Step();
}

ArenaRoom SampleRoom(int count, int myPlace) {
  ArenaRoom room;
  room.info.SetTimeCreated(Clock::UtcNow());
  for (int place = 1; place <= count; ++place) {
    const Profile player = PlayerAt(place, myPlace);
    // Uses the same ids as SampleProfiles, so equal arguments give a room and profiles that match.
    room.playerDatas[player.id] = {.id = player.id,
                                   .playerName = player.playerName,
                                   .countryCode = player.national,
                                   .heroSelected = static_cast<HeroID>(1 + place % 8),
                                   .droneSelected = static_cast<DroneID>(place % 5),
                                   .time = TimeAt(place),
                                   .countKilled = KillsAt(place)};
  }
  return room;
}

std::map<std::string, Profile> SampleProfiles(int count, int myPlace) {
  std::map<std::string, Profile> profiles;
  for (int place = 1; place <= count; ++place) {
    const Profile player = PlayerAt(place, myPlace);
    // The map sorts by id as text, so rival10 comes before rival2 and the order of places is lost.
    profiles[player.id] = player;
  }
  return profiles;
}

std::vector<GeneralLeaderboardData> SampleEndlessRows(int count, int myPlace) {
  std::vector<GeneralLeaderboardData> rows;
  for (int place = 1; place <= count; ++place) {
    const Profile player = PlayerAt(place, myPlace);
    // Rows are appended in order of place, best first.
    rows.push_back({{{EndlessValue::killed, KillsAt(place)}, {EndlessValue::timePlayed, TimeAt(place).ToString()}},
                    {player.id, player.playerName, true}});
  }
  return rows;
}

}  // namespace tf
