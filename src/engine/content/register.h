// Makes described classes known to content. Include it in .cpp files only.
#pragma once

#include "engine/content/read.h"
#include "engine/content/registry.h"
#include "engine/scene/component.h"

/// `REGISTER(Bullet, BulletFreeze);` for component and record classes, each of which ends in DESCRIBE.
#define REGISTER(...) TF_REGISTER(content, __LINE__, __VA_ARGS__)
/// For components that only code attaches, which `playtest check` would otherwise report as unused.
#define REGISTER_MADE_BY_CODE(...) TF_REGISTER(code, __LINE__, __VA_ARGS__)

#define TF_REGISTER(maker, line, ...) TF_REGISTER_AT(maker, line, __VA_ARGS__)
#define TF_REGISTER_AT(maker, line, ...) \
  static const bool kRegistered##line =  \
      ::tf::detail::Register<__VA_ARGS__>(#__VA_ARGS__, ::tf::ComponentClass::MadeBy::maker)

namespace tf::detail {

// Lists a function's argument types without const or reference, so `const std::string&` is read as
// a `std::string`. The member forms drop the class and defer to the plain one.
template <class Function>
struct Parameters;
template <class Result, class... Args>
struct Parameters<Result (*)(Args...)> : boost::mp11::mp_identity<boost::mp11::mp_list<std::decay_t<Args>...>> {};
template <class Result, class Class, class... Args>
struct Parameters<Result (Class::*)(Args...)> : Parameters<Result (*)(Args...)> {};
template <class Result, class Class, class... Args>
struct Parameters<Result (Class::*)(Args...) const> : Parameters<Result (*)(Args...)> {};

// A string_view argument needs a text behind it.
template <class Arg>
using Stored = std::conditional_t<std::is_same_v<Arg, std::string_view>, std::string, Arg>;

// The function is a template argument, so the lambdas below capture nothing and can convert to the
// plain pointers that Operation holds.
template <class T, auto kFunction, class... Args>
Operation OperationOf(std::string_view name, boost::mp11::mp_list<Args...> /*parameters*/) {
  static_assert(sizeof...(Args) <= 1, "a bound operation takes at most one argument");
  constexpr bool kStatic = !std::is_member_function_pointer_v<decltype(kFunction)>;
  Operation operation{name, kStatic};
  if constexpr (sizeof...(Args) == 1) {
    // Reads the argument and drops the result, which tries the value without a target and without
    // calling the function.
    operation.checkArgument = [](const Node& argument) {
      // An object can only be looked for from the caller.
      if constexpr (((kWildcard<Args> != Wildcard::children) && ...)) ReadAs<Stored<Args>...>(argument);
    };
  }
  operation.call = []([[maybe_unused]] Component* target, [[maybe_unused]] const Node& argument,
                      [[maybe_unused]] const ReadContext& context) {
    // `target` is ignored for a static function and must otherwise really be a T, as the cast
    // checks nothing. A text made for a string_view parameter lives until the call returns, so the
    // function must copy what it wants to keep.
    if constexpr (kStatic) {
      kFunction(ReadAs<Stored<Args>>(argument, context)...);
    } else {
      (static_cast<T*>(target)->*kFunction)(ReadAs<Stored<Args>>(argument, context)...);
    }
  };
  return operation;
}

// `pointer` is a constant, and its const has to come off before the type matches a form of
// Parameters.
template <class T, template <class...> class List, class... Members>
void AddOperations(std::vector<Operation>& operations, List<Members...> /*members*/) {
  (operations.push_back(OperationOf<T, Members::pointer>(
       Members::name, typename Parameters<std::remove_const_t<decltype(Members::pointer)>>::type())),
   ...);
}

template <std::derived_from<Component> T>
void RegisterClass(std::string_view name, ComponentClass::MadeBy madeBy) {
  using namespace boost::describe;
  constexpr unsigned kFunctions = mod_any_access | mod_inherited | mod_function;
  ComponentClass described{name, madeBy, &QueryFor<T>()};
  // The void pointer must have started as a T*. Casting straight to Component* would go wrong
  // where Component is not at the start of T.
  described.upcast = [](void* found) -> Component* { return static_cast<T*>(found); };
  if constexpr (std::is_default_constructible_v<T>) {
    described.add = [](SceneObject& object) -> Component& { return object.Add<T>(); };
    described.read = [](const Node& node, Component& component, const ReadContext& context) {
      Read(node, static_cast<T&>(component), context);
    };
  }
  // One query yields either member functions or static ones, never both, hence two passes.
  AddOperations<T>(described.operations, describe_members<T, kFunctions>());
  AddOperations<T>(described.operations, describe_members<T, kFunctions | mod_static>());
  Registry::Add(std::move(described));
}

template <std::derived_from<Record> T>
void RegisterClass(std::string_view name, ComponentClass::MadeBy /*madeBy*/) {
  RecordClass described{name, &typeid(T)};
  if constexpr (std::is_default_constructible_v<T>) {
    described.create = []() -> std::unique_ptr<Record> { return std::make_unique<T>(); };
    // The cast relies on `record` coming from `create` of the same entry, which is how RecordFrom
    // pairs them.
    described.read = [](const Node& node, Record& record) { Read(node, static_cast<T&>(record), ReadContext()); };
  }
  Registry::Add(described);
}

/// Takes the first name off a list such as "A, B".
std::string_view TakeClassName(std::string_view& names);

// The comma fold runs left to right, so names and classes stay in step. With "A, B" the first call
// takes "A" and leaves ", B"; the second skips the separator and takes "B". The names are views
// into the macro's string literal, which lasts as long as the program, so the registry can keep
// them.
template <class... Classes>
bool Register(std::string_view names, ComponentClass::MadeBy madeBy) {
  static_assert((boost::describe::has_describe_members<Classes>::value && ...), "the class needs its own DESCRIBE");
  (RegisterClass<Classes>(TakeClassName(names), madeBy), ...);
  return true;
}

}  // namespace tf::detail
