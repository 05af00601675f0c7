/*
 * Sets the label once at start and again at each language change, doing nothing without a label or
 * a key.
 */
#include "core/language/language_text.h"

#include "engine/content/register.h"
#include "engine/ui/format.h"
#include "engine/ui/text.h"

namespace tf {

REGISTER(LanguageText);

void LanguageText::OnStart() {
  LanguageManager::onChangeLanguage().Add(this, &LanguageText::SetText);
  SetText();
}

void LanguageText::SetText() {
  Text* label = Get<Text>();
  if (!label || key.empty()) return;
  label->text = LanguageManager::GetText(key);
  // Without formats the text is shown as it stands, braces included.
  if (!formats.empty()) label->text = FormatList(label->text, std::vector<FormatArg>(formats.begin(), formats.end()));
}

}  // namespace tf
