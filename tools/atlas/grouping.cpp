/*
 * Reads the grouping file into a map from names to groups, then looks up each sprite by its own
 * name and by ever shorter parts of its path. Mistakes in the file are gathered in `errors` while
 * the work goes on, so one run reports them together.
 */
#include "atlas/grouping.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <sstream>

namespace tf {
namespace {

struct Entry {
  std::size_t group;
  std::string place;
  bool used = false;
};

}  // namespace

std::vector<SpriteGroup> GroupSprites(const std::vector<RasterSprite>& sprites,
                                      const std::filesystem::path& groupingFile, std::vector<std::string>& errors) {
  std::map<std::string, Entry> entries;
  std::size_t groups = 0;
  std::ifstream in(groupingFile);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::string place = fmt::format("{}:{}", groupingFile.string(), lineNumber);
    if (const auto comment = line.find('#'); comment != std::string::npos) line.erase(comment);
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
      errors.push_back(fmt::format("{}: expected a label and a colon before the names", place));
      // The line uses up no group number, so the groups after it follow without a gap.
      continue;
    }
    std::istringstream names(line.substr(colon + 1));
    for (std::string name; names >> name;) {
      // emplace keeps the existing entry, so the first mention of a name wins.
      if (!entries.emplace(name, Entry{groups, place}).second) {
        errors.push_back(fmt::format("{}: {} is named twice", place, name));
      }
    }
    ++groups;
  }

  // The extra group at the end takes the sprites that no line covers.
  std::vector<SpriteGroup> grouped(groups + 1);
  for (const RasterSprite& sprite : sprites) {
    const std::string& name = sprite.source.name;
    // The closest name is the sprite's own, else that of its sheet, else that of its area.
    Entry* closest = nullptr;
    // For a sprite named a/b/c this tries a/b/c, then a/b, then a, and stops at the first one
    // listed.
    for (std::string_view covering = name; !closest && !covering.empty();) {
      const auto found = entries.find(std::string(covering));
      if (found != entries.end()) closest = &found->second;
      const auto slash = covering.rfind('/');
      covering = covering.substr(0, slash == std::string_view::npos ? 0 : slash);
    }
    if (closest) closest->used = true;
    // The groups point into `sprites`, which must outlive them.
    grouped[closest ? closest->group : groups].push_back(&sprite);
  }
  for (const auto& [name, entry] : entries) {
    // This also reports a name whose sprites were all claimed by closer names.
    if (!entry.used) errors.push_back(fmt::format("{}: {} names no sprite", entry.place, name));
  }
  return grouped;
}

}  // namespace tf
