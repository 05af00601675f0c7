/*
 * Switches tabs by showing one object, lighting its button and notifying the tabs involved.
 */
#include "menu/shell/menu.h"

#include "core/notices/game_notice.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(MenuUIItem, Menu, TabHome);

void MenuUIItem::Activate(bool value) { Get<Animator>()->SetBool("activate", value); }

void Menu::SelectTab(int tabIndex) {
  // An index past the last tab gives a notice and keeps the current selection.
  if (tabIndex >= Count(tabs)) return GameNotice::PushNoticeCommingSoon();
  for (int i = 0; i < Count(tabs); ++i) {
    tabs[i]->SetActive(i == tabIndex);
    menuUIs[i]->Activate(i == tabIndex);
    if (i != tabIndex) continue;
    if (auto* item = tabs[i]->Get<IMenuItem>()) item->OnBegin();
    if (auto* item = tabSelected ? tabSelected->Get<IMenuItem>() : nullptr) item->OnClose();
    // Updated last, since OnClose must still reach the previous tab through it.
    tabSelected = tabs[i];
  }
}

std::string Menu::Validate() const { return tabs.size() == menuUIs.size() ? "" : "every tab needs one button"; }

}  // namespace tf
