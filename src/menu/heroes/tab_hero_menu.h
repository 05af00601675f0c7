#pragma once

#include "engine/scene/component.h"

namespace tf {

class ImageUI;

/// The button of one page of the heroes tab.
class HeroMenuButtonTab : public Component {
 public:
  /// The plain look, then the lit one.
  Ref<ImageUI> imageUI;

  void Activate(bool value);

  DESCRIBE(HeroMenuButtonTab, Component, imageUI)
};

/// Shows one page of the heroes tab at a time.
class TabHeroMenu : public Component {
 public:
  static constexpr int kHeroesPage = 0;
  static constexpr int kEquipmentPage = 1;
  static constexpr int kDronesPage = 2;
  static inline Ref<TabHeroMenu> Instance;

  std::vector<Ref<SceneObject>> tabs;
  /// In the order of `tabs`.
  std::vector<Ref<HeroMenuButtonTab>> buttons;
  Ref<SceneObject> tabSelected;

  void SelectTab(int tabIndex);
  SceneObject* GetTab(int tabIndex) const { return tabs.at(tabIndex); }
  std::string Validate() const override { return tabs.size() == buttons.size() ? "" : "every page needs one button"; }

 private:
  void OnWake() override { Instance = this; }
  void OnStart() override { SelectTab(kHeroesPage); }

  DESCRIBE(TabHeroMenu, Component, tabs, buttons, SelectTab)
};

}  // namespace tf
