/*
 * Fills a popup from the chosen node and takes the purchase through payment to the node's own
 * LevelUp. Setup has to come before Upgrade, since it stores the node and whether it may be
 * bought.
 */
#include "menu/upgrades/upgrade_popups.h"

#include "engine/content/register.h"
#include "menu/shell/item_state.h"

namespace tf {
namespace {

// In world units.
constexpr float kDistanceFromNode = 4;
constexpr float kHighestNodeWithRoomAbove = 3;

}  // namespace

REGISTER(GeneralUpgradePopup, SpecialUpgradePopup);

void UpgradePopup::Setup(UpgradeNode& node) {
  item = &node;
  // A node at height 3 has its panel at 7, while one at 3.5 has it below, at -0.5.
  const bool below = node.Position().y > kHighestNodeWithRoomAbove;
  body->SetPosition(node.Position() + Vec2(shift, below ? -kDistanceFromNode : kDistanceFromNode));
  describeText->text = node.database->GetDescribe(node.level());
  priceUpgrade->text = node.Price().ToText();

  const ItemState state = node.GetState();
  canUpgrade = state == ItemState::next;
  // A locked node keeps its button, under the lock and the grey cover, but `canUpgrade` makes a
  // press do nothing.
  buttonUpgrade->SetActive(state != ItemState::done);
  lockedObj->SetActive(state == ItemState::locked);
  grayObject->SetActive(state == ItemState::locked);
}

void UpgradePopup::Upgrade() {
  if (canUpgrade) item->Price().Pay({this, &UpgradePopup::OnPaid});
}

void UpgradePopup::OnPaid() {
  item->LevelUp();
  Object().SetActive(false);
}

}  // namespace tf
