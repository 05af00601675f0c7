/*
 * Serves reads from a map in memory and gathers the keys that change, until `Commit` hands both to
 * the save file. A changed key that the map no longer holds is deleted there.
 */
#include "platform/store.h"

#include <vector>

#include "platform/log.h"
#include "platform/save_file.h"

namespace tf {
namespace {

std::vector<Store*> livingStores;

}  // namespace

Store::Store() { livingStores.push_back(this); }

Result<std::unique_ptr<Store>> Store::Open(const std::filesystem::path& folder) {
  auto store = std::make_unique<Store>();
  // The entries go straight into the map and mark no key as changed, so a commit right after
  // opening writes nothing.
  auto file = SaveFile::Open(folder, store->values);
  if (!file) return file.failure();
  store->file = std::move(*file);
  return store;
}

Store::~Store() {
  Commit();
  std::erase(livingStores, this);
}

Store& Store::Current() {
  if (livingStores.empty()) Log::Fatal("no store is open");
  return *livingStores.back();
}

bool Store::IsTakenOver() const { return failing && file && file->IsTakenOver(); }

Store::Recovery Store::recovery() const { return file ? file->recovery : Recovery::notNeeded; }

template <class T>
const T* Store::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Store::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Store::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // Variants are equal only when their types match too: setting the float 1 over the int 1 is a
  // change, setting the int 1 again is not.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void Store::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Store::DeleteAll() {
  for (const auto& [key, value] : values) changedKeys.insert(key);
  values.clear();
}

bool Store::Commit() {
  if (changedKeys.empty()) return true;
  // A store without a file has nothing that can fail, so its commit just forgets the changed keys.
  if (const auto failure = file ? file->Write(changedKeys, values) : std::nullopt) {
    // Only the first of a run of failures is logged. The keys stay in the set, so the next commit
    // tries them again with their latest values.
    if (!std::exchange(failing, true)) Log::Error("{}; trying again", failure->message);
    return false;
  }
  failing = false;
  changedKeys.clear();
  return true;
}

}  // namespace tf
