#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/describe.h"
#include "engine/scene/ref.h"

namespace tf {

/// Authored data that belongs to no scene object. Each is loaded once, and lives as long as the engine.
class Record {
 public:
  Record() = default;
  Record(const Record&) = default;
  Record& operator=(const Record&) = default;
  virtual ~Record() = default;

  /// The last step of its path, or its key where it is written inline.
  std::string name;

  /// Runs once its fields have been read.
  virtual void OnLoaded() {}
  /// What is wrong with its values, if anything. The loader reports it with file and line.
  virtual std::string Validate() const { return {}; }

  BOOST_DESCRIBE_CLASS(Record, (), (), (), ())
};

/// A field that names a record by its path, or holds one written inline.
template <class T>
class RecordRef {
 public:
  RecordRef() = default;
  RecordRef(T* record) : record(record) {}

  T* Get() const { return record; }
  operator T*() const { return record; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!record) [[unlikely]]
      detail::FailOnEmptyRef();
    return record;
  }

 private:
  T* record = nullptr;
};

namespace detail {
Record* LoadRecord(std::string_view path, const std::type_info& wanted, bool (*fits)(Record*));

template <class T>
bool IsRecordOf(Record* record) {
  return dynamic_cast<T*>(record) != nullptr;
}
}  // namespace detail

/// Logs an error and gives null when there is no T at that path. Keep the result where it is needed often.
template <class T>
T* LoadRecord(std::string_view path) {
  return static_cast<T*>(detail::LoadRecord(path, typeid(T), &detail::IsRecordOf<T>));
}

}  // namespace tf
