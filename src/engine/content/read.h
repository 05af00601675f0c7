// How content becomes values. To make a type readable, declare
//   void Read(const Node& node, Type& value, const ReadContext& context);
// in namespace tf beside the type. It reports a fault through node.Expected and leaves the value usable.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/binding.h"
#include "engine/content/node.h"
#include "engine/content/record.h"
#include "engine/content/template.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component_query.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

namespace tf {

using BindingsSeen = std::vector<std::pair<SceneObject*, Bindings>>;

struct ReadContext {
  /// The object whose component is being read, from which references are followed. Null in a record.
  SceneObject* object = nullptr;
  /// Collects bindings while a scene is being checked.
  BindingsSeen* bindingsSeen = nullptr;
};

/// Whether content must set a described field of this type. Wrap the field in Optional where it need not.
template <class T>
inline constexpr bool kMustBeSet = false;
template <class T>
inline constexpr bool kMustBeSet<Ref<T>> = true;
template <class T>
inline constexpr bool kMustBeSet<RecordRef<T>> = true;
template <>
inline constexpr bool kMustBeSet<Template> = true;

void Read(const Node& node, bool& value, const ReadContext& context);
void Read(const Node& node, int& value, const ReadContext& context);
void Read(const Node& node, float& value, const ReadContext& context);
void Read(const Node& node, std::string& value, const ReadContext& context);
/// `[x, y]`, or one number for both.
void Read(const Node& node, Vec2& value, const ReadContext& context);
void Read(const Node& node, Color& value, const ReadContext& context);
void Read(const Node& node, Layer& value, const ReadContext& context);
void Read(const Node& node, LayerMask& value, const ReadContext& context);
void Read(const Node& node, Template& value, const ReadContext& context);
void Read(const Node& node, Bindings& value, const ReadContext& context);
void Read(const Node& node, ValueBindings& value, const ReadContext& context);
void Read(const Node& node, Ref<SceneObject>& value, const ReadContext& context);

template <class T>
T ReadAs(const Node& node, const ReadContext& context = {}) {
  T value{};
  Read(node, value, context);
  return value;
}

namespace detail {

struct Field {
  std::string_view name;
  bool mustBeSet = false;
  void (*read)(const Node&, void* owner, const ReadContext&) = nullptr;
};

void ReadFields(const Node& node, std::span<const Field> fields, void* owner, const ReadContext& context);
std::optional<size_t> ReadChoice(const Node& node, std::span<const std::string_view> names);
void* ReadComponentRef(const Node& node, const ComponentQuery& query, const std::type_info& type,
                       const ReadContext& context);
Record* ReadRecord(const Node& node, const std::type_info& wanted, bool (*fits)(Record*));

/// The items of a list, with each "folder/*" or "object/*" replaced by what lies there.
enum class Wildcard { none, documents, children };
std::vector<const Node*> ListItems(const Node& node, Wildcard wildcard, const ReadContext& context,
                                   std::vector<std::unique_ptr<Node>>& storage);

template <class T>
inline constexpr Wildcard kWildcard = Wildcard::none;
template <class T>
inline constexpr Wildcard kWildcard<Ref<T>> = Wildcard::children;
template <class T>
inline constexpr Wildcard kWildcard<RecordRef<T>> = Wildcard::documents;
template <>
inline constexpr Wildcard kWildcard<Template> = Wildcard::documents;

template <class T, auto kMember>
constexpr Field FieldOf(std::string_view name) {
  using Value = std::remove_reference_t<decltype(std::declval<T&>().*kMember)>;
  return {name, kMustBeSet<Value>, [](const Node& node, void* owner, const ReadContext& context) {
            Read(node, static_cast<T*>(owner)->*kMember, context);
          }};
}

template <class T, template <class...> class List, class... Members>
constexpr std::array<Field, sizeof...(Members)> FieldsOf(List<Members...> /*members*/) {
  return {FieldOf<T, Members::pointer>(Members::name)...};
}

}  // namespace detail

/// Reads a map into the described fields of `value`; for a Read overload that also takes a short form.
template <class T>
void ReadFields(const Node& node, T& value, const ReadContext& context) {
  using namespace boost::describe;
  static constexpr auto kFields = detail::FieldsOf<T>(describe_members<T, mod_any_access | mod_inherited>());
  detail::ReadFields(node, kFields, &value, context);
}

template <class T>
  requires boost::describe::has_describe_members<T>::value
void Read(const Node& node, T& value, const ReadContext& context) {
  ReadFields(node, value, context);
}

template <class Enum>
  requires boost::describe::has_describe_enumerators<Enum>::value
void Read(const Node& node, Enum& value, const ReadContext& /*context*/) {
  [&]<template <class...> class List, class... Members>(List<Members...>) {
    const auto choice = detail::ReadChoice(node, std::array{std::string_view(Members::name)...});
    if (choice) value = std::array{Members::value...}[*choice];
  }(boost::describe::describe_enumerators<Enum>());
}

template <class T>
void Read(const Node& node, Ref<T>& value, const ReadContext& context) {
  value = static_cast<T*>(detail::ReadComponentRef(node, QueryFor<T>(), typeid(T), context));
}

template <class T>
void Read(const Node& node, RecordRef<T>& value, const ReadContext& /*context*/) {
  value = static_cast<T*>(detail::ReadRecord(node, typeid(T), &detail::IsRecordOf<T>));
}

template <class Handle>
void Read(const Node& node, Optional<Handle>& value, const ReadContext& context) {
  value = node.IsNone() ? Handle() : ReadAs<Handle>(node, context);
}

template <class T>
void Read(const Node& node, std::optional<T>& value, const ReadContext& context) {
  value.reset();
  if (!node.IsNone()) Read(node, value.emplace(), context);
}

/// One value alone is a list of one.
template <class T>
void Read(const Node& node, std::vector<T>& values, const ReadContext& context) {
  values.clear();
  std::vector<std::unique_ptr<Node>> storage;
  for (const Node* item : detail::ListItems(node, detail::kWildcard<T>, context, storage)) {
    values.push_back(ReadAs<T>(*item, context));
  }
}

template <class T, size_t kCount>
void Read(const Node& node, std::array<T, kCount>& values, const ReadContext& context) {
  auto list = ReadAs<std::vector<T>>(node, context);
  if (list.size() != kCount) return node.Expected("a list of " + std::to_string(kCount));
  std::ranges::move(list, values.begin());
}

template <class Key, class T, class Compare>
void Read(const Node& node, std::map<Key, T, Compare>& values, const ReadContext& context) {
  values.clear();
  if (!node.IsMap()) return node.Expected("a map");
  for (const Node& entry : node.items) Read(entry, values[ReadAs<Key>(entry.WithText(entry.key), context)], context);
}

}  // namespace tf
