/*
 * Titles each item in its own language and shows sprite 1 if that language is current, otherwise
 * sprite 0. Items listen for language changes, so the old choice loses its mark too.
 */
#include "menu/settings/board_language.h"

#include "core/language/language_manager.h"
#include "core/scenes/loading_manager.h"
#include "engine/content/register.h"

namespace tf {

REGISTER(BoardLanguage, LanguageItem);

void LanguageItem::OnStart() {
  title->text = LanguageManager::GetText("languageName", language);
  LanguageManager::onChangeLanguage().Add(this, &LanguageItem::Setup);
  Setup();
}

void LanguageItem::Setup() { image->SetIndex(LanguageManager::language() == language ? 1 : 0); }

void LanguageItem::Select() {
  LanguageManager::SetLanguage(language);
  LoadingManager::Reload();
}

}  // namespace tf
