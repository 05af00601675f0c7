/*
 * Turns layer names into indices and 32-bit masks by way of one table, loaded on first use and
 * read by each look-up. A layer's index is its place in the table's list, and the same index is
 * its bit in a mask and its row in `meets`. Without a table, finds come back empty and no two
 * layers meet.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <vector>

#include "engine/content/check.h"
#include "engine/content/register.h"
#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {
namespace {

/// Each layer with the layers that it meets. A pair need only be listed on one side. Then the named masks.
struct LayerTable : Record {
  std::vector<std::string> names;
  std::array<LayerMask, Layer::kMaxCount> meets;
  std::map<std::string, LayerMask, std::less<>> masks;

  std::optional<Layer> Find(std::string_view wanted) const {
    const auto found = std::ranges::find(names, wanted);
    return found == names.end() ? std::nullopt : std::optional(Layer{static_cast<int>(found - names.begin())});
  }

  DESCRIBE(LayerTable, Record)
};

// Sets one bit for each name found: with layers a, b and c, the list [a, c] gives 1 | 4 = 5. An
// unknown name is passed to Expected and adds no bit.
LayerMask ReadLayers(const Node& list, const LayerTable& table) {
  LayerMask mask;
  for (const Node* name : list.AsList()) {
    const std::optional<Layer> layer = table.Find(name->text);
    if (!layer) name->Expected("a layer of this file");
    if (layer) mask = mask | LayerMask::Of(*layer);
  }
  return mask;
}

void Read(const Node& node, LayerTable& table, const ReadContext& /*context*/) {
  const Node* layers = node.Find("layers");
  // `meets` has 32 places and a mask 32 bits, so a longer list is refused before any name is
  // stored.
  if (!layers || layers->items.size() > Layer::kMaxCount) return node.Expected("`layers`, a map of at most 32");
  for (const Node& entry : layers->items) table.names.push_back(entry.key);
  // Runs after all names are in, since a layer may list one that comes later.
  for (int i = 0; i < Count(table.names); ++i) table.meets.at(i) = ReadLayers(layers->items[i], table);
  if (const Node* masks = node.Find("masks")) {
    for (const Node& entry : masks->items) table.masks[entry.key] = ReadLayers(entry, table);
  }
}

constexpr std::string_view kTablePath = "engine/layers";
const NeededContent kNeeded(kTablePath);

struct LoadedLayers {
  RecordRef<const LayerTable> table = LoadRecord<LayerTable>(kTablePath);
};

// Without its file, which the check of shipped files names, there are no layers.
const LayerTable& Table() {
  static const LayerTable kNone;
  const LayerTable* table = Global<LoadedLayers>().table;
  return table ? *table : kNone;
}

}  // namespace

REGISTER(LayerTable);

std::optional<Layer> Layer::Find(std::string_view name) { return Table().Find(name); }

Layer Layer::Named(std::string_view name) {
  const std::optional<Layer> layer = Find(name);
  if (!layer) Log::Error("there is no layer {}", name);
  return layer.value_or(Layer());
}

const std::string& Layer::Name() const { return Table().names.at(index); }

bool Layer::Meets(Layer other) const {
  return Table().meets[index].Contains(other) || Table().meets[other.index].Contains(*this);
}

std::optional<LayerMask> LayerMask::Find(std::string_view name) {
  // A layer hides a set of the same name.
  if (const std::optional<Layer> layer = Layer::Find(name)) return Of(*layer);
  const auto found = Table().masks.find(name);
  return found == Table().masks.end() ? std::nullopt : std::optional(found->second);
}

// Takes layer names only, not sets. An unknown name logs an error and adds bit 0, the default
// layer's.
LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
  return mask;
}

}  // namespace tf
