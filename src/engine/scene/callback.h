#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

namespace tf {

/// Names no owner: for a function that captures nothing that can die.
inline constexpr const Referent* kNoOwner = nullptr;

template <class Signature = void()>
class Callback;

/// A function and its owner: `{this, [this] { Land(); }}` or `{this, &Mine::Land}`.
/// Calling does nothing (and gives a default result) when it is empty or the owner has been freed; an inactive owner
/// is still called. It may be replaced or cleared while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Referent* owner, std::function<Result(Args...)> function)
      : owner(owner),
        owned(owner != nullptr),
        function(std::make_shared<const std::function<Result(Args...)>>(std::move(function))) {}
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(Owner* owner, Method method)
      : Callback(owner, [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); }) {}

  explicit operator bool() const { return function && (!owned || owner); }
  bool BelongsTo(const Referent* candidate) const { return owner.Get() == candidate; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const auto running = function;
    return (*running)(std::forward<Args>(args)...);
  }

 private:
  Ref<const Referent> owner;
  bool owned = false;
  std::shared_ptr<const std::function<Result(Args...)>> function;
};

/// Any number of listeners, called in the order added: `onHit.Add(this, &Blood::Refresh)`, then `onHit(hp)`.
/// A raise goes to those who listened when it began, and may be re-entered.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    auto next = Without([](const Listener& old) { return !old; });
    next->push_back(std::move(listener));
    listeners = std::move(next);
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function function) {
    Add(Listener(owner, std::move(function)));
  }

  void Remove(const Referent* owner) {
    listeners = Without([owner](const Listener& old) { return old.BelongsTo(owner); });
  }
  /// Takes out only the listener that `owner` added last.
  void RemoveLast(const Referent* owner) {
    auto next = Without([](const Listener& old) { return !old; });
    const auto last = std::find_if(next->rbegin(), next->rend(), [&](auto& old) { return old.BelongsTo(owner); });
    if (last != next->rend()) next->erase(std::next(last).base());
    listeners = std::move(next);
  }
  void Clear() { listeners.reset(); }
  bool IsEmpty() const { return !listeners || listeners->empty(); }

  void operator()(Args... args) const {
    if (!listeners) return;
    const auto snapshot = listeners;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Listener>;

  std::shared_ptr<List> Without(auto unwanted) const {
    auto copy = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
    std::erase_if(*copy, unwanted);
    return copy;
  }

  // Replaced, never changed, so that raising needs no copy.
  std::shared_ptr<const List> listeners;
};

}  // namespace tf
