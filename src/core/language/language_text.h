#pragma once

#include <vector>

#include "core/language/language_manager.h"
#include "engine/scene/component.h"

namespace tf {

/// Keeps the label on its object showing the text of `key`, whatever the language.
class LanguageText : public Component {
 public:
  TextKey key;
  /// The values of {0}, {1} and so on.
  std::vector<std::string> formats;

  void SetText();

 private:
  void OnStart() override;

  DESCRIBE(LanguageText, Component, key, formats)
};

}  // namespace tf
