#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Draws at the share of the full resolution that the saved graphics quality asks for. It outlives scenes.
class GraphicManager : public Component {
 public:
  static inline Ref<GraphicManager> Instance;

  /// Start-up hook.
  static void CreateInstance();

  void OnGraphicChanged(int quality);

 private:
  void OnWake() override;
  void OnStart() override;

  void Listen();

  DESCRIBE(GraphicManager, Component)
};

}  // namespace tf
