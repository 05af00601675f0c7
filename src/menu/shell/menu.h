#pragma once

#include "engine/scene/component.h"

namespace tf {

/// A tab of the menu.
class IMenuItem {
 public:
  /// It has become the selected tab.
  virtual void OnBegin() {}
  /// Another selection has been made. It comes after that tab's OnBegin, even when that is the same tab.
  virtual void OnClose() {}

 protected:
  ~IMenuItem() = default;
};

/// A button of the tab bar.
class MenuUIItem : public Component {
 public:
  void Activate(bool value);

  DESCRIBE(MenuUIItem, Component)
};

/// The tab bar, which shows one tab at a time.
class Menu : public Component {
 public:
  static constexpr int kHeroesTab = 1;
  static constexpr int kHomeTab = 2;
  static constexpr int kUpgradesTab = 4;

  static inline Ref<Menu> Instance;

  std::vector<Ref<SceneObject>> tabs;
  /// In the order of `tabs`.
  std::vector<Ref<MenuUIItem>> menuUIs;
  Ref<SceneObject> tabSelected;

  void SelectTab(int tabIndex);
  SceneObject* GetTab(int tabIndex) const { return tabs.at(tabIndex); }

  std::string Validate() const override;

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { SelectTab(kHomeTab); }

  DESCRIBE(Menu, Component, tabs, menuUIs, SelectTab)
};

class TabHome : public Component, public IMenuItem {
  DESCRIBE(TabHome, Component)
};

}  // namespace tf
