/*
 * Switches between pages by visiting them all, so that one page and its button are lit and the
 * others turned off.
 */
#include "menu/heroes/tab_hero_menu.h"

#include "core/widgets/image_parts.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(HeroMenuButtonTab, TabHeroMenu);

void HeroMenuButtonTab::Activate(bool value) { imageUI->SetIndex(value ? 1 : 0); }

void TabHeroMenu::SelectTab(int tabIndex) {
  // Buttons share the pages' index, so both lists need the same length.
  for (int i = 0; i < Count(tabs); ++i) {
    tabs[i]->SetActive(i == tabIndex);
    buttons[i]->Activate(i == tabIndex);
  }
  tabSelected = GetTab(tabIndex);
}

}  // namespace tf
