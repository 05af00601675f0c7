#pragma once

#include "engine/ui/text.h"

namespace tf {

/// What the rows of every ranking have: a place, a name, and one look out of several.
class RankedRow : public Component {
 public:
  Ref<Text> rankText;
  Ref<Text> nameText;

 protected:
  using Looks = std::vector<Ref<SceneObject>>;

  /// Places 1 to 3 have the looks 1 to 3. Below them the player's own row has `ownLook`, and any other look 4.
  static int LookOf(int place, bool mine, int ownLook = 0);
  static void ShowOnly(const Looks& looks, int index);

  void ShowPlace(int place, const std::string& playerName);

  DESCRIBE(RankedRow, Component, rankText, nameText)
};

}  // namespace tf
