#pragma once

#include "core/boards/board_interfaces.h"
#include "core/widgets/image_parts.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace tf {

class BoardLanguage : public Component, public IBoard {
  DESCRIBE(BoardLanguage, Component)
};

/// A language under its own name. Choosing it reloads the menu.
class LanguageItem : public Component {
 public:
  Ref<Text> title;
  /// Sprite 1 marks the current language.
  Ref<ImageUI> image;
  /// A column of the language tables.
  std::string language;

  void Setup();
  void Select();

 private:
  void OnStart() override;

  DESCRIBE(LanguageItem, Component, title, image, language, Select)
};

}  // namespace tf
