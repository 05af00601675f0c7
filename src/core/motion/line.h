#pragma once

#include "engine/scene/component.h"

namespace tf {

/// Keeps its object, drawn one unit long on +y, stretched between two moving points while a condition holds.
class Line : public Component {
 public:
  /// The gap left free at each end.
  float distanceNode = 0;

  /// Without a condition it holds for ever. Gives the number of this connection, for Disconnect.
  int Connect(Callback<Vec2()> from, Callback<Vec2()> to, Callback<bool()> condition = {},
              Callback<> onDisconnected = {});
  void ConnectAction();
  void DisableLine() { Object().SetActive(false); }
  /// Turns the line off, unless it has been connected anew since.
  void Disconnect(int connection);

 private:
  void OnLateUpdate() override { ConnectAction(); }
  void OnDisable() override { CancelCalls(); }

  Callback<Vec2()> from;
  Callback<Vec2()> to;
  std::optional<Callback<bool()>> condition;
  Callback<> onDisconnected;
  bool active = false;
  int connections = 0;

  DESCRIBE(Line, Component, distanceNode)
};

}  // namespace tf
