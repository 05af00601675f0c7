#pragma once

#include <vector>

#include "core/catalogue/talent_database.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace tf {

class Animator;
class Image;
class ParticleSystem;
class Text;

/// A talent's level as a row of stars. A level without a star is ignored.
class TalentStar : public Component {
 public:
  /// One for each level, with the states "idle" and "highlight".
  std::vector<Ref<Animator>> stars;
  std::vector<Ref<SceneObject>> starsNormalObj;
  /// The place of the top level's star.
  Ref<SceneObject> starRedObj;
  /// The burst of a star gained.
  Template starPoc;

  /// For a card, which shows the top star's place one level early.
  void Setup(int level) { Show(level, level + 1 >= kMaxTalentLevel); }
  void Setup2(int level) { Show(level, level >= kMaxTalentLevel); }
  void SetupHighlight(int level) { Light(level, "highlight"); }
  void LevelUp(int level);

 private:
  void Show(int level, bool top);
  /// The level's star, if that is now seen.
  SceneObject* Light(int level, std::string_view state);

  DESCRIBE(TalentStar, Component, stars, starsNormalObj, starRedObj, starPoc)
};

/// One slot of the row of talents held.
class TalentSummaryElementMini : public Component {
 public:
  Ref<Image> preview;
  Ref<ParticleSystem> particles;

  /// An empty icon empties the slot.
  void Setup(const Sprite& icon);
  void Active();

  DESCRIBE(TalentSummaryElementMini, Component, preview, particles, Active)
};

/// A talent held, with its stars. A tap tells what it does.
class TalentSummaryElement : public Component {
 public:
  Ref<Image> icon;
  Ref<TalentStar> star;
  const TalentDatabase* database = nullptr;

  void Setup(const TalentDatabase& record, int talentLevel);
  void OnClickShowInfo();

 private:
  int level = 0;

  DESCRIBE(TalentSummaryElement, Component, icon, star, OnClickShowInfo)
};

/// One line of the wheel's prizes.
class TalentDetailItem : public Component {
 public:
  Ref<TalentSummaryElement> preview;
  Ref<Text> nameText;
  Ref<Text> describeText;

  void Setup(const TalentDatabase& record, int level);

  DESCRIBE(TalentDetailItem, Component, preview, nameText, describeText)
};

}  // namespace tf
