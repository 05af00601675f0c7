#pragma once

#include <string>

#include "core/boards/board_interfaces.h"
#include "engine/scene/component.h"

namespace tf {

class Text;

/// "NoticePopup": a text and a button that closes it.
class PopupNotice : public Component, public IPopup {
 public:
  Ref<Text> describeText;

  void Show(const std::string& text);

  DESCRIBE(PopupNotice, Component, describeText)
};

/// "ConfirmPopup": a question with two buttons. It has closed by the time an action runs, so that may ask another.
class PopupConfirm : public Component, public IPopup {
 public:
  Ref<Text> describeText;

  void Show(const std::string& text, Callback<> onOk, Callback<> onCancel);
  void OnOk() { Answer(callback); }
  void OnCancel() { Answer(cancel); }

 private:
  void Answer(Callback<> action);

  Callback<> callback;
  Callback<> cancel;

  DESCRIBE(PopupConfirm, Component, describeText, OnOk, OnCancel)
};

/// "Description": a tooltip that any touch closes once it has been up for `timeDelay` real seconds.
class Description : public Component, public IPopup {
 public:
  Ref<SceneObject> board;
  Ref<Text> describeText;
  /// Tells that it can now be closed.
  Ref<SceneObject> textNotice;
  float timeDelay = 0;

  /// Near a side of the screen the panel moves towards the middle.
  void Setup(Vec2 position, const std::string& text);

 private:
  void OnUpdate() override;

  Routine IEDelay();

  bool canOff = false;

  DESCRIBE(Description, Component, board, describeText, textNotice, timeDelay)
};

}  // namespace tf
