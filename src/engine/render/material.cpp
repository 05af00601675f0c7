/*
 * Reads materials from content and gives access to their values by name. A scalar node names a
 * preset in a table, and any other node is read field by field. Setting and getting numbers share
 * one lookup, so both accept the same names.
 */
#include "engine/render/material.h"

#include "engine/content/check.h"
#include "engine/content/leaning.h"
#include "engine/content/register.h"
#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kTablePath = "engine/materials";
const NeededContent kNeeded(kTablePath);

struct MaterialTable : Record {
  std::map<std::string, Material> presets;

  DESCRIBE(MaterialTable, Record, presets)
};

// Gives a pointer to the member, or null for an unknown name, on which SetFloat changes nothing
// and GetFloat returns 0.
float Material::* FloatNamed(std::string_view name) {
  if (name == "_EffectAmount") return &Material::grey;
  if (name == "_ShineLocation") return &Material::shine;
  if (name == "_OY") return &Material::scanLine;
  Log::Error("A material has no number \"{}\"", name);
  return nullptr;
}

}  // namespace

REGISTER(MaterialTable);

void Material::SetFloat(std::string_view name, float value) {
  if (const auto field = FloatNamed(name)) this->*field = value;
}

float Material::GetFloat(std::string_view name) const {
  const auto field = FloatNamed(name);
  return field ? this->*field : 0;
}

void Material::SetColor(std::string_view name, Color value) {
  if (name == "_Color") {
    tint = value;
  } else if (name == "_Black") {
    added = value;
  } else {
    Log::Error("A material has no colour \"{}\"", name);
  }
}

Material Material::Tinted(Color color) const {
  Material tinted = *this;
  tinted.tint = tint * color;
  return tinted;
}

void Read(const Node& node, Material& value, const ReadContext& context) {
  if (!node.IsScalar()) return ReadFields(node, value, context);
  const auto* table = LoadRecord<MaterialTable>(kTablePath);
  // A table that did not load and a name it lacks fail alike, leaving the value untouched.
  if (!table || !table->presets.contains(node.text)) {
    Global<Leaning>().Missed(node, fmt::format("content/{}.yaml", kTablePath));
    return node.Expected("a material of engine/materials, or its values");
  }
  // This is a copy, so later changes to it do not reach the preset.
  value = table->presets.at(node.text);
}

}  // namespace tf
