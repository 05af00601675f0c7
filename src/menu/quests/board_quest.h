#pragma once

#include "core/boards/board_interfaces.h"
#include "core/catalogue/quest_data.h"
#include "core/pools/element_struct.h"
#include "core/save/ids.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tf {

/// One tab's list of quests, built once a scene with those that can be claimed on top.
class QuestGenerator : public Component, public ITab, public INotice {
 public:
  QuestType questType = QuestType::none;
  Template questItemSource;
  Ref<SceneObject> questParent;

  void Generate();
  /// Second claims do not count.
  bool HasQuestClaimable() const;

  void OnBegin() override {}
  bool NoticeActivate() override;

 private:
  void OnStart() override { Generate(); }
  std::vector<const QuestData*> Quests() const;

  ElementStruct rows;

  DESCRIBE(QuestGenerator, Component, questType, questItemSource, questParent)
};

/// Shows `sprites[0]` in the image on its object while its tab is selected, else `sprites[1]`.
class ButtonTab : public Component {
 public:
  std::array<Sprite, 2> sprites;

  void Activate(bool value);

  DESCRIBE(ButtonTab, Component, sprites)
};

/// The quests, a tab for each type. It opens at the first tab that has one to claim.
class BoardQuest : public Component, public IBoard, public INotice {
 public:
  std::vector<Ref<QuestGenerator>> tabs;
  /// Each is named "ButtonTab" and its tab's name.
  std::vector<Ref<ButtonTab>> buttonTabs;

  void SelectTab(const std::string& tabName);

  void OnBegin() override;
  bool NoticeActivate() override;

  DESCRIBE(BoardQuest, Component, tabs, buttonTabs, SelectTab)
};

/// Counts down, in the text on its object, to the time at which the daily quests are saved to start again.
class QuestTimer : public Component {
  void OnEnable() override;

  DESCRIBE(QuestTimer, Component)
};

/// Each click of the button on its object shows or hides `iconOnOff`.
class ButtonOnOff : public Component {
 public:
  Ref<SceneObject> iconOnOff;

 private:
  void OnWake() override;

  DESCRIBE(ButtonOnOff, Component, iconOnOff)
};

}  // namespace tf
