#include "engine/scene/layer.h"

#include <algorithm>
#include <vector>

#include "engine/content/register.h"
#include "platform/log.h"

namespace tf {
namespace {

/// Each layer with the layers that it meets. A pair need only be listed on one side.
struct LayerTable : Record {
  std::vector<std::string> names;
  std::array<LayerMask, Layer::kMaxCount> meets;

  std::optional<Layer> Find(std::string_view wanted) const {
    const auto found = std::ranges::find(names, wanted);
    return found == names.end() ? std::nullopt : std::optional(Layer{static_cast<int>(found - names.begin())});
  }

  DESCRIBE(LayerTable, Record)
};

void Read(const Node& node, LayerTable& table, const ReadContext& /*context*/) {
  const Node* layers = node.Find("layers");
  if (!layers || layers->items.size() > Layer::kMaxCount) return node.Expected("`layers`, a map of at most 32");
  for (const Node& entry : layers->items) table.names.push_back(entry.key);
  for (Layer layer; layer.index < Count(table.names); ++layer.index) {
    for (const Node* name : layers->items[layer.index].AsList()) {
      const std::optional<Layer> other = table.Find(name->text);
      if (!other) return name->Expected("a layer of this file");
      table.meets.at(layer.index).bits |= LayerMask::Of(*other).bits;
      table.meets.at(other->index).bits |= LayerMask::Of(layer).bits;
    }
  }
}

struct LoadedLayers {
  RecordRef<const LayerTable> table = LoadRecord<LayerTable>("engine/layers");
};

const LayerTable& Table() { return *Global<LoadedLayers>().table; }

}  // namespace

REGISTER(LayerTable);

std::optional<Layer> Layer::Find(std::string_view name) { return Table().Find(name); }

Layer Layer::Named(std::string_view name) {
  const std::optional<Layer> layer = Find(name);
  if (!layer) Log::Error("there is no layer {}", name);
  return layer.value_or(Layer());
}

const std::string& Layer::Name() const { return Table().names.at(index); }

bool Layer::Meets(Layer other) const { return Table().meets[index].Contains(other); }

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Of(Layer::Named(name));
  return mask;
}

}  // namespace tf
