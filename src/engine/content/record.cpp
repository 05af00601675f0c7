/*
 * Turns content nodes into Record objects, building at most one for each source node and sharing
 * it afterwards. A path leads through the library to its document's expanded node, while a map
 * written inline is its own source; both then meet in RecordFrom. What comes back is only known to
 * be a Record, so the two entry points test it with `fits` before handing it on. A miss is logged
 * when code asked by path, and reported at the node when content did.
 */
#include "engine/content/record.h"

#include <map>

#include "engine/content/leaning.h"
#include "engine/content/library.h"
#include "engine/content/read.h"
#include "engine/content/registry.h"
#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {
namespace {

// Keyed by the expanded node, which never moves. A record is listed before it is read, so two may name each other.
struct LoadedRecords {
  std::map<const Node*, std::unique_ptr<Record>> bySource;
};

Record* RecordFrom(const Node& source, std::string_view name, const std::type_info& wanted) {
  // The slot starts out null and stays null if no class is found, so a second request gets null
  // without a second complaint. Reading may add further records meanwhile; a map never moves its
  // elements, so `slot` stays valid.
  const auto [slot, isNew] = Global<LoadedRecords>().bySource.try_emplace(&source);
  if (!isNew) return slot->second.get();

  const Node* type = source.Find("type");
  // Without a `type` the wanted class must itself be registered, since that lookup matches the
  // exact class and not a derived one.
  const RecordClass* recordClass = type ? Registry::FindRecord(type->text) : Registry::FindRecord(wanted);
  if (!recordClass || !recordClass->create) {
    (type ? *type : source).Expected("a `type` that names a record class");
    return nullptr;
  }
  slot->second = recordClass->create();
  Record& record = *slot->second;
  record.name = name;
  recordClass->read(source, record);
  record.OnLoaded();
  // A record that fails here stays listed and is still returned.
  if (const std::string fault = record.Validate(); !fault.empty()) {
    Global<Leaning>().MissedInBuilt(source);
    source.Fault(fault);
  }
  return &record;
}

Record* RecordAt(std::string_view path, const std::type_info& wanted, const Node* naming = nullptr) {
  Document* document = Global<Library>().Find(path, naming);
  if (!document) return nullptr;
  document->referenced = true;
  return RecordFrom(Global<Library>().Expanded(*document), LeafOf(path), wanted);
}

}  // namespace

Record* detail::LoadRecord(std::string_view path, const std::type_info& wanted, bool (*fits)(Record*)) {
  Record* record = RecordAt(path, wanted);
  if (fits(record)) return record;
  // The check names a file that is damaged on its own; what is read from it then is not there either.
  const Leaning& leaning = Global<Leaning>();
  if (!record && (leaning.IsDamaged(fmt::format("content/{}.yaml", path)) ||
                  leaning.IsDamaged(fmt::format("content/{}.yaml", FolderOf(path))))) {
    return nullptr;
  }
  Log::Error("there is no {} at {}", Registry::NameOf(wanted), path);
  return nullptr;
}

Record* detail::ReadRecord(const Node& node, const std::type_info& wanted, bool (*fits)(Record*)) {
  Record* record = node.IsMap() ? RecordFrom(node, node.key, wanted) : RecordAt(node.text, wanted, &node);
  if (fits(record)) return record;
  if (!record && !node.IsMap() && Global<Library>().FaultIfFileMissing(node, node.text)) return nullptr;
  node.Expected("a " + Registry::NameOf(wanted) + " record or its path");
  return nullptr;
}

}  // namespace tf
