#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component_query.h"

namespace tf {

class Record;
class SceneObject;
struct Node;
struct ReadContext;

/// A function of a component class that content can bind to.
struct Operation {
  std::string_view name;
  bool isStatic = false;
  /// Null when it takes no argument.
  void (*checkArgument)(const Node&) = nullptr;
  void (*call)(Component* target, const Node& argument, const ReadContext&) = nullptr;
};

struct ComponentClass {
  enum class MadeBy { content, code };

  std::string_view name;
  MadeBy madeBy = MadeBy::content;
  const ComponentQuery* query = nullptr;
  /// From the answer to `query` back to the component.
  Component* (*upcast)(void*) = nullptr;
  /// Null for an abstract class.
  Component& (*add)(SceneObject&) = nullptr;
  void (*read)(const Node&, Component&, const ReadContext&) = nullptr;
  std::vector<Operation> operations;

  const Operation* FindOperation(std::string_view wanted) const;
};

struct RecordClass {
  std::string_view name;
  const std::type_info* type = nullptr;
  /// Null for an abstract class.
  std::unique_ptr<Record> (*create)() = nullptr;
  void (*read)(const Node&, Record&) = nullptr;
};

/// The classes that content can name. They enter it before main, through the macros of register.h.
class Registry {
 public:
  using Components = std::map<std::string_view, ComponentClass>;

  static void Add(ComponentClass componentClass);
  static void Add(RecordClass recordClass);

  static const Components& AllComponents();
  static const ComponentClass* FindComponent(std::string_view name);
  static const RecordClass* FindRecord(std::string_view name);
  static const RecordClass* FindRecord(const std::type_info& type);

  /// A class's name for messages.
  static std::string NameOf(const std::type_info& type);
};

}  // namespace tf
