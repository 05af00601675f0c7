/*
 * Holds two tables keyed by name, one for component classes and one for record classes, and the
 * public functions pick between them by type. Entries are added but not removed, and a map does
 * not move them, so pointers handed out stay valid as more classes register.
 */
#include "engine/content/registry.h"

#include <algorithm>
#include <boost/core/demangle.hpp>

#include "platform/log.h"

namespace tf {
namespace {

// A static inside a function is built on first use, so a registration made during static
// initialisation finds its table ready whatever the order of the files.
template <class Class>
std::map<std::string_view, Class>& Classes() {
  static std::map<std::string_view, Class> classes;
  return classes;
}

template <class Class>
void AddClass(Class added) {
  const std::string_view name = added.name;
  // A clash is seen within one table only: a component and a record may share a name.
  if (!Classes<Class>().emplace(name, std::move(added)).second) Log::Fatal(fmt::format("{} is registered twice", name));
}

template <class Class>
const Class* FindClass(std::string_view name) {
  const auto found = Classes<Class>().find(name);
  return found == Classes<Class>().end() ? nullptr : &found->second;
}

}  // namespace

const Operation* ComponentClass::FindOperation(std::string_view wanted) const {
  const auto found = std::ranges::find(operations, wanted, &Operation::name);
  return found == operations.end() ? nullptr : &*found;
}

void Registry::Add(ComponentClass componentClass) { AddClass(std::move(componentClass)); }

void Registry::Add(RecordClass recordClass) { AddClass(recordClass); }

const Registry::Components& Registry::AllComponents() { return Classes<ComponentClass>(); }

const ComponentClass* Registry::FindComponent(std::string_view name) { return FindClass<ComponentClass>(name); }

const RecordClass* Registry::FindRecord(std::string_view name) { return FindClass<RecordClass>(name); }

const RecordClass* Registry::FindRecord(const std::type_info& type) {
  for (const auto& [name, recordClass] : Classes<RecordClass>()) {
    if (*recordClass.type == type) return &recordClass;
  }
  return nullptr;
}

std::string Registry::NameOf(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  // For "tf::Bullet" the last colon is at 3, which leaves "Bullet". With no colon, npos + 1 wraps
  // to 0 and the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace tf
