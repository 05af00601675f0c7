#pragma once

#include "online/arena/arena.h"
#include "online/leaderboards/general_leaderboard.h"
#include "online/profile/profile.h"

namespace tf {

class Driver;

void SignIn(Driver& game);

// What a server might answer, for handing to the views. Each has `count` players, whose ids are "rival" and their
// place; the one at `myPlace` is the local player.

/// Created now.
ArenaRoom SampleRoom(int count, int myPlace = 0);
std::map<std::string, Profile> SampleProfiles(int count, int myPlace = 0);
std::vector<GeneralLeaderboardData> SampleEndlessRows(int count, int myPlace = 0);

}  // namespace tf
