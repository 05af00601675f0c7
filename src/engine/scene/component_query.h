#pragma once

#include <cstddef>
#include <vector>

namespace tf {

class Component;

/// The question "is this component a T?", for a class or an interface T.
struct ComponentQuery {
  size_t id;
  void* (*cast)(Component*);
};

/// One component class's remembered answers, by query id: where the T lies inside it.
using CastTable = std::vector<std::ptrdiff_t>;

namespace detail {

size_t NextQueryId();

template <class T>
CastTable& CastTableOf() {
  static CastTable table;
  return table;
}

}  // namespace detail

template <class T>
const ComponentQuery& QueryFor() {
  static const ComponentQuery query{detail::NextQueryId(),
                                    [](Component* component) -> void* { return dynamic_cast<T*>(component); }};
  return query;
}

}  // namespace tf
