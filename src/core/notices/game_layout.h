#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tf {

class Group;
class Text;

/// A line that pops up, lingers and floats away on real time. A new one takes the place of the old.
class UIToastText : public Component {
 public:
  Ref<Group> canvasGroup;
  Ref<Text> msgTxt;

  void Show(const std::string& msg);

 private:
  void OnWake() override { rest = Object().LocalPosition(); }

  Routine IEShow();

  Vec2 rest;

  DESCRIBE(UIToastText, Component, canvasGroup, msgTxt)
};

/// The overlay above every scene: the busy spinner, the toast and the no-internet popup. It outlives scenes.
class GameLayout : public Component {
 public:
  static inline Ref<GameLayout> Instance;

  Ref<SceneObject> process;
  Ref<tf::UIToastText> UIToastText;
  Ref<SceneObject> PopupNoInternet;

  /// These two do nothing without an overlay.
  static void ShowProcess(bool value);
  static void ShowToastText(const std::string& msg);

  /// Without a network, stops the game behind the popup.
  void CheckInternet();
  void ReTryLoadInternet();
  bool IsNoInternet() const { return PopupNoInternet->IsActiveSelf(); }

 private:
  void OnWake() override;

  DESCRIBE(GameLayout, Component, process, UIToastText, PopupNoInternet, CheckInternet, ReTryLoadInternet)
};

}  // namespace tf
