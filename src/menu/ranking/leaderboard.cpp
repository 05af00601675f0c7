/*
 * Lists the players' profiles in order of progress. Enabling clears the view and sends a request;
 * the answer is copied, completed with the player's own profile, sorted and handed to a routine
 * that makes one row a frame.
 */
#include "menu/ranking/leaderboard.h"

#include "engine/content/register.h"
#include "menu/profile/profile_table.h"
#include "online/sign_in/service_manager.h"

namespace tf {
namespace {

bool IsMine(const Profile& profile) { return profile.id == ServiceManager::GetUser().id; }

// Tuples compare from left to right: stage 12 with 3 stars beats stage 11 with 30, and the hero
// and drone counts only break ties.
auto Progress(const Profile& profile) {
  return std::tuple(profile.stageUnlocked, profile.starCollected, profile.heroes.size(), profile.drone.size());
}

}  // namespace

REGISTER(LeaderboardElement, LeaderboardGenerator, BoardLeaderboard);

void LeaderboardElement::Setup(int rank, const Profile& profile) {
  this->profile = profile;
  ShowPlace(rank, profile.playerName);
  valueText->text = std::to_string(profile.stageUnlocked);
  flag->Setup(profile.national);
  SetBackground(LookOf(rank, IsMine(profile)));
}

void LeaderboardElement::Select() { PopupProfilePlayer::Show(profile); }

void LeaderboardGenerator::OnEnable() {
  Reset(false);
  LeaderboardAPI::LoadDatas(id, {this, &LeaderboardGenerator::OnLoaded});
}

void LeaderboardGenerator::Reset(bool answered) {
  // Stops a listing still under way, which would otherwise add old rows to the cleared list.
  StopRoutines();
  generateStruct.Clear();
  noticeNoData->SetActive(!answered);
  mineElement->Object().SetActive(answered);
}

void LeaderboardGenerator::OnLoaded(const std::map<std::string, Profile>& profiles) {
  std::vector<Profile> list;
  list.reserve(profiles.size() + 1);
  for (const auto& [key, profile] : profiles) list.push_back(profile);
  if (std::ranges::none_of(list, IsMine)) list.push_back(Profile::GetMine());
  std::ranges::stable_sort(list, std::greater(), Progress);
  Reset(true);
  Run(IEGenerate(std::move(list)));
}

Routine LeaderboardGenerator::IEGenerate(std::vector<Profile> list) {
  const auto mine = std::ranges::find_if(list, IsMine);
  // The dereference relies on OnLoaded having added the player when the answer lacked them. Index
  // 0 is rank 1.
  mineElement->Setup(static_cast<int>(mine - list.begin()) + 1, *mine);
  for (int i = 0; i < Count(list); ++i) {
    generateStruct.Generate<LeaderboardElement>()->Setup(i + 1, list[i]);
    co_await NextFrame();
  }
}

}  // namespace tf
