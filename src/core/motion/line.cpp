/*
 * Each late update asks both end callbacks for their points and lays the object between them. Once
 * the condition fails or an end is unset, updating stops and the object is switched off after a
 * short delay.
 */
#include "core/motion/line.h"

#include "core/motion/quaternion2d.h"
#include "engine/content/register.h"

namespace tf {
namespace {

constexpr float kLingerSeconds = 0.1F;

}  // namespace

REGISTER(Line);

int Line::Connect(Callback<Vec2()> newFrom, Callback<Vec2()> newTo, Callback<bool()> newCondition,
                  Callback<> newOnDisconnected) {
  // A switch-off still pending from the last connection would otherwise hide the new one.
  CancelCalls();
  from = std::move(newFrom);
  to = std::move(newTo);
  condition = newCondition ? std::optional(std::move(newCondition)) : std::nullopt;
  onDisconnected = std::move(newOnDisconnected);
  active = true;
  const int connection = ++connections;
  ConnectAction();
  return connection;
}

void Line::ConnectAction() {
  if (!active) return;
  if (!from || !to || (condition && !(*condition)())) {
    active = false;
    CallAfter(kLingerSeconds, [this] { DisableLine(); });
    // The callback is taken out before it runs, so one that calls Connect again doesn't lose the
    // new callback.
    std::exchange(onDisconnected, {})();
    return;
  }
  const Vec2 a = from(), b = to();
  Object().SetRotation(Quaternion2D::FromToRotation(kUp, b - a));
  Object().SetPosition((a + b) / 2.0F);
  Object().SetLocalScale({1, Distance(a, b) - 2 * distanceNode});
}

void Line::Disconnect(int connection) {
  if (connection == connections) DisableLine();
}

}  // namespace tf
