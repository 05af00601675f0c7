/*
 * Decides whether a fault may merely follow from damage elsewhere by searching a graph of names:
 * files and "file:line" places, linked to what they took from or missed in. Lean, Missed and
 * MissedInBuilt add links while `noting` is set, and LeansOnDamage follows them. Building has to
 * come before the MissedInBuilt calls for its document, since they read the state it stores.
 */
#include "engine/content/leaning.h"

#include <fmt/format.h>

#include <algorithm>

namespace tf {
namespace {

bool Inside(std::string_view path, std::string_view folder) {
  // The slash keeps "content/gift" from holding "content/gifts/a.yaml", which merely starts alike.
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// What leans on it follows from any damage at all.
constexpr std::string_view kAnyDamage = "*";

std::string PlaceOf(const Node& node) { return fmt::format("{}:{}", node.file, node.line); }

}  // namespace

void Leaning::Damage(std::string_view source) { damaged.emplace(source); }

bool Leaning::IsDamaged(std::string_view source) const {
  if (source == kAnyDamage) return !damaged.empty();
  return std::ranges::any_of(damaged, [source](std::string_view file) {
    return file == source || Inside(source, file) || Inside(file, source);
  });
}

void Leaning::Lean(std::string_view file, std::string_view source) {
  if (noting && file != source) sources[std::string(file)].emplace(source);
}

void Leaning::Missed(const Node& naming, std::string_view source) {
  if (!noting) return;
  misses.push_back(PlaceOf(naming));
  sources[misses.back()].emplace(source);
}

void Leaning::Building(std::string_view file, bool standsAlone) {
  building = file;
  buildingStandsAlone = standsAlone;
  missesBeforeBuilding = misses.size();
}

void Leaning::MissedInBuilt(const Node& naming) {
  if (!noting) return;
  std::set<std::string>& leansOn = sources[PlaceOf(naming)];
  // With 3 misses before Building and 5 now, the places at indexes 3 and 4 are linked.
  leansOn.insert(misses.begin() + static_cast<long>(missesBeforeBuilding), misses.end());
  leansOn.insert(building);
  if (!buildingStandsAlone) leansOn.emplace(kAnyDamage);
}

bool Leaning::LeansOnDamage(std::string_view file, std::string_view place) const {
  std::set<std::string> seen;
  return IsDamaged(file) || Reaches(std::string(place), seen);
}

bool Leaning::Reaches(const std::string& from, std::set<std::string>& seen) const {
  // Ends circles of files that lean on each other. A visited name that had reached damage would
  // already have ended the search.
  if (!seen.insert(from).second) return false;
  if (IsDamaged(from)) return true;
  const auto found = sources.find(from);
  return found != sources.end() &&
         std::ranges::any_of(found->second, [&](const std::string& source) { return Reaches(source, seen); });
}

}  // namespace tf
