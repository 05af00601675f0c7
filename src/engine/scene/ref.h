#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tf {

/// Something that a Ref can point at.
class Referent {
 public:
  Referent();
  virtual ~Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

 private:
  template <class>
  friend class Ref;

  // A counter that outlives this object and moves on when it is freed.
  uint32_t* life;
};

namespace detail {
[[noreturn]] void FailOnEmptyRef();
}

/// A checked handle to a scene object, a component or an interface of one. It reads as null once its target has been
/// freed, and converts to a plain pointer. A plain pointer is good until the frame's end; keep a Ref for longer.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : target(target) {
    if (!target) return;
    life = dynamic_cast<const Referent*>(target)->life;
    born = *life;
  }
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life && *life == born ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* alive = Get();
    if (!alive) [[unlikely]]
      detail::FailOnEmptyRef();
    return alive;
  }

 private:
  T* target = nullptr;
  const uint32_t* life = nullptr;
  uint32_t born = 0;
};

/// A handle field that content may leave unset: `Optional<Ref<Text>>`, `Optional<Template>`.
template <class Handle>
struct Optional : Handle {
  using Handle::Handle;
  Optional() = default;
  Optional(const Handle& handle) : Handle(handle) {}
};

}  // namespace tf
