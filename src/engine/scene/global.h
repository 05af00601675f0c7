#pragma once

namespace tf {
namespace detail {

void AtEngineEnd(void (*release)());
void ReleaseGlobals();

template <class T>
inline T* globalInstance = nullptr;

}  // namespace detail

/// The one T of the running engine: made on first use, destroyed with the engine.
/// State that outlives scenes goes here and not in a plain static, so that every engine starts clean.
template <class T>
T& Global() {
  if (!detail::globalInstance<T>) [[unlikely]] {
    detail::globalInstance<T> = new T();
    detail::AtEngineEnd([] {
      delete detail::globalInstance<T>;
      detail::globalInstance<T> = nullptr;
    });
  }
  return *detail::globalInstance<T>;
}

}  // namespace tf
