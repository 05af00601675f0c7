#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tf {

/// Draws at the share of the full resolution that the saved graphics quality asks for, and at the quality that the
/// player chose in the settings, which lasts until the game is closed. It outlives scenes.
class GraphicManager : public Component {
 public:
  static inline Ref<GraphicManager> Instance;

  /// Start-up hook.
  static void CreateInstance();

  /// From 1, low, to 3: the one chosen since launch, else the saved one.
  static int Quality();
  /// Not saved.
  static void Choose(int quality);

  void OnGraphicChanged(int quality);

 private:
  void OnWake() override;
  void OnStart() override;

  void Listen();

  std::optional<int> chosen;

  DESCRIBE(GraphicManager, Component)
};

}  // namespace tf
