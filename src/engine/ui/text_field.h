#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace tf {

/// One line that the player types. A tap starts the editing; Enter, Escape or a press elsewhere ends it.
class TextField : public Widget {
 public:
  Ref<Text> label;
  /// Shown while the field is empty and not being edited.
  Optional<Ref<SceneObject>> placeholder;
  int maxLetters = 24;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  TextField() { sink = 0; }

  const std::string& text() const { return value; }
  /// Cuts it to `maxLetters`, and raises `onValueChanged` if that is a change.
  void SetText(std::string_view text);

  bool IsEditing() const { return editing; }
  void BeginEdit();
  void EndEdit();

  void OnClick() override;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  void OnUpdate() override;
  void Type(std::string_view typed);
  void Press(Key key);
  void Show();

  std::string value;
  bool editing = false;

  DESCRIBE(TextField, Widget, label, placeholder, maxLetters, BeginEdit)
};

}  // namespace tf
