/*
 * Runs a single hint by shading the menu, leaving one button to press and pointing the hand at it
 * until a condition holds. The condition is polled once a frame, so what ends a hint is the result
 * of a press, such as a tab or board showing, and not the press itself. The three condition makers
 * at the end supply such results to the guides built on this class.
 */
#include "menu/tutorial/tutorial_base.h"

#include "core/boards/board_uis.h"
#include "core/boards/popup_uis.h"
#include "core/language/language_manager.h"
#include "core/notices/popups.h"
#include "core/tutorial/ui_activate_tutorial.h"
#include "menu/heroes/tab_hero_menu.h"
#include "menu/shell/menu.h"

namespace tf {
namespace {

// Lets a board finish opening before the hand takes its place.
constexpr float kHandDelay = 0.5F;

}  // namespace

Routine GameMenu_Tutorial_Base::IEHintButton(Ref<SceneObject> button, Condition condition) {
  if (!button) co_return;
  UIActivateTutorial::SetLayer(*button);
  UIActivateTutorial::ActiveOnly(button);
  // The shade comes ahead of the hand, so that no list can be dragged away from the button of a later hint.
  hand->panel->SetActive(true);
  co_await RealSeconds(kHandDelay);
  // The button is checked again each frame, because it can vanish while the coroutine is
  // suspended.
  while (button && button->IsActive() && !condition()) {
    if (!hand->Object().IsActive()) hand->Hint(button->Position());
    co_await NextFrame();
  }
  // However the loop ended, the layer, the other buttons and the hand are restored here. An early
  // exit from the loop's body would leave the menu blocked.
  if (button) UIActivateTutorial::RemoveLayer(*button);
  UIActivateTutorial::ActiveAll();
  hand->Off();
}

Routine GameMenu_Tutorial_Base::IEExplainButton(Ref<SceneObject> button, Condition condition, std::string textKey,
                                                Vec2 offset) {
  auto* tooltip = Popup_UIs::OpenPopup<Description>("Description");
  tooltip->Setup(button->Position() + offset, LanguageManager::GetText(textKey));
  co_await IEHintButton(button, std::move(condition));
}

GameMenu_Tutorial_Base::Condition GameMenu_Tutorial_Base::TabShows(int tabIndex) {
  return [tabIndex] { return Menu::Instance->tabSelected == Menu::Instance->GetTab(tabIndex); };
}

GameMenu_Tutorial_Base::Condition GameMenu_Tutorial_Base::PageShows(int pageIndex) {
  return [pageIndex] { return TabHeroMenu::Instance->tabSelected == TabHeroMenu::Instance->GetTab(pageIndex); };
}

GameMenu_Tutorial_Base::Condition GameMenu_Tutorial_Base::BoardOpens(std::string_view boardName) {
  // The name is copied into a string because the condition outlives this call, and a view could be
  // left dangling.
  return [name = std::string(boardName)] { return Board_UIs::Instance->IsBoardOpening(name); };
}

}  // namespace tf
