#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

namespace tf {

/// What the check of shipped files learns while it builds content: which files are damaged on their own, which file
/// takes documents from which, and which lookups missed and where they looked. A fault at a place where a lookup
/// missed in a damaged file, or in objects built from files that lean on one, may merely follow from the damage, so the
/// check leaves it out. Files are named as faults name them ("content/gifts.yaml", "atlas/index.txt"); a folder stands
/// for all that it holds.
class Leaning {
 public:
  /// Only while the check runs does it note anything, so that play pays nothing for it.
  bool noting = false;
  void Damage(std::string_view source);
  bool HasDamage() const { return !damaged.empty(); }
  /// Whether it is damaged, or lies in a damaged folder, or is a folder that holds a damaged file.
  bool IsDamaged(std::string_view source) const;
  /// `file` takes documents from `source`, so what is built from it may lack what damage there took away.
  void Lean(std::string_view file, std::string_view source);
  /// What `naming` looked for in `source` is not there, so a fault at its place may follow from damage there.
  void Missed(const Node& naming, std::string_view source);
  /// What `naming` writes has nothing to act on in its bases: the fault at its place may follow from damage in what its
  /// file takes from.
  void MissedInBases(const Node& naming) { Missed(naming, naming.file); }
  /// The check builds a document of that file: what is looked for in the objects built comes from it. A document that
  /// is neither a scene nor named as a template or a record is built on its own only because nothing else names it,
  /// and what it looks for may lie in a file that would have held it, which any damage may have taken away.
  void Building(std::string_view file, bool standsAlone);
  /// What `naming` looked for among the objects built, or needed of them, is not there: the fault at its place may
  /// follow from damage in what they were built from, or from a lookup that missed while they were built.
  void MissedInBuilt(const Node& naming);
  /// Whether a fault about that file, or at that place of it ("content/gifts.yaml:19"), may follow from damage.
  bool LeansOnDamage(std::string_view file, std::string_view place) const;

 private:
  bool Reaches(const std::string& from, std::set<std::string>& seen) const;

  std::set<std::string, std::less<>> damaged;
  /// By file, or by place: what it took from, or where it missed.
  std::map<std::string, std::set<std::string>, std::less<>> sources;
  /// The place of each lookup that missed.
  std::vector<std::string> misses;
  std::string building;
  bool buildingStandsAlone = true;
  size_t missesBeforeBuilding = 0;
};

}  // namespace tf
