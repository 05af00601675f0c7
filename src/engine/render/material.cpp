#include "engine/render/material.h"

#include "platform/log.h"

namespace tf {
namespace {

float Material::* FloatNamed(std::string_view name) {
  if (name == "_EffectAmount") return &Material::grey;
  if (name == "_ShineLocation") return &Material::shine;
  if (name == "_OY") return &Material::scanLine;
  Log::Error("A material has no number \"{}\"", name);
  return nullptr;
}

}  // namespace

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

}  // namespace tf
