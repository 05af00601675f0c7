/*
 * Turns a place into the look of a row; a medal goes before ownership, so the player's own row in
 * place 2 has look 2.
 */
#include "menu/ranking/ranked_row.h"

namespace tf {
namespace {

constexpr int kMedals = 3;
constexpr int kPlainLook = 4;

}  // namespace

int RankedRow::LookOf(int place, bool mine, int ownLook) {
  if (place <= kMedals) return place;
  return mine ? ownLook : kPlainLook;
}

void RankedRow::ShowOnly(const Looks& looks, int index) {
  // An index outside the list hides every look.
  for (int i = 0; i < Count(looks); ++i) looks[i]->SetActive(i == index);
}

void RankedRow::ShowPlace(int place, const std::string& playerName) {
  rankText->text = std::to_string(place);
  nameText->text = playerName;
}

}  // namespace tf
