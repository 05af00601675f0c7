/*
 * Checks content by really loading and building it, and frees each built tree afterwards; most
 * faults are reported by the code that does the reading. Expanding the documents first marks those
 * that serve as bases. Rounds of checking then follow until no document qualifies and no inline
 * template is waiting, because building one can bring up others. If asked, the run ends by
 * comparing the component classes seen in the builds with the registry.
 */
#include "engine/content/check.h"

#include <set>
#include <typeindex>

#include "engine/content/builder.h"
#include "engine/content/expansion.h"
#include "engine/content/leaning.h"
#include "engine/content/register.h"
#include "engine/content/scene_file.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kUnusedPath = "unused";

// Filled before main() by each file that declares what it needs.
std::vector<std::string>& Needed() {
  // A local static is made on first use, so declarations in other files can register during
  // start-up, whose order across files is not fixed.
  static std::vector<std::string> paths;
  return paths;
}

/// The component classes that no content uses, each with the reason why it is kept.
struct UnusedComponents : Record {
  std::map<std::string, std::string> reasons;

  DESCRIBE(UnusedComponents, Record, reasons)
};

void FaultIfNeededMissing() {
  for (const std::string& path : NeededContent::All()) {
    if (!Global<Library>().Has(path)) Log::Error("content/{}.yaml: missing", path);
  }
}

class Checker {
 public:
  explicit Checker(Unused unused) : findsUnused(unused == Unused::find) {}

  ContentReport Run() {
    FaultIfNeededMissing();
    std::vector<Document*> unchecked;
    for (const std::string& path : library.ListAll()) {
      if (Document* document = library.Find(path)) unchecked.push_back(document);
    }
    // Must finish before the first check: expansion is what marks a base as extended, and a base
    // listed ahead of its users would otherwise be checked as if it stood alone.
    for (Document* document : unchecked) {
      if (!NeedsArguments(*document)) library.Expanded(*document);
    }
    // Checking one document may show that a base is also used as it stands.
    while (std::erase_if(unchecked, [this](Document* document) { return CheckIfWhole(*document); }) > 0 ||
           CheckInlineTemplates()) {
    }
    if (findsUnused) FindUnused();
    return report;
  }

 private:
  // Returns true once the document has been checked, which takes it off the list. One that is only
  // extended, or lacks arguments, stays and is asked again next round, since a later build may
  // mark it as referenced. Being referenced outweighs both reasons to wait.
  bool CheckIfWhole(Document& document) {
    if (!document.referenced && (document.extended || NeedsArguments(document))) return false;
    const bool scene = FolderOf(document.path) == SceneFile::kFolder;
    Global<Leaning>().Building(library.FileOf(document.path), scene || document.referenced);
    const Node& source = library.Expanded(document);
    // A document with a `type` is a record, which is loaded and has no objects to build.
    if (source.Find("type")) {
      LoadRecord<Record>(document.path);
    } else if (scene) {
      SceneFile::Load(LeafOf(document.path));
      BindingsSeen bindings;
      Build(source, &bindings);
    } else {
      Build(source, nullptr);
    }
    return true;
  }

  bool CheckInlineTemplates() {
    const std::vector<const Node*>& sources = Global<BuildLog>().inlineTemplates;
    const bool any = inlineChecked < sources.size();
    // Building may add to this same list, so the size is read again each time and an index is
    // used, which growth cannot invalidate.
    while (inlineChecked < sources.size()) {
      const Node& source = *sources[inlineChecked++];
      Global<Leaning>().Building(source.file, true);
      Build(source, nullptr);
    }
    return any;
  }

  // Only a scene holds everything that its bindings may name.
  void Build(const Node& source, BindingsSeen* sceneBindings) {
    // The bindings' callers are objects of this tree, so their targets, and the components in use,
    // must be looked at before it is freed.
    SceneObject& root = BuildDormant(source, "", sceneBindings);
    if (sceneBindings) {
      for (const auto& [caller, bindings] : *sceneBindings) bindings.CheckTargets(*caller);
    }
    if (findsUnused) {
      for (Component* component : root.GetAllInChildren<Component>(Inactive::include)) NoteUse(*component);
    }
    Global<World>().Free(root);
    ++report.templates;
  }

  void NoteUse(Component& component) {
    if (!typesSeen.emplace(typeid(component)).second) return;
    // A component counts for every registered class that it casts to, so a base class is in use
    // through its derived classes. Each concrete type needs this scan only once.
    for (const auto& [name, componentClass] : Registry::AllComponents()) {
      if (component.Cast(*componentClass.query)) used.emplace(name);
    }
  }

  void FindUnused() {
    std::map<std::string, std::string> reasons;
    // The list is optional; without it no class is excused by name.
    if (library.Has(kUnusedPath)) {
      if (const auto* listed = LoadRecord<UnusedComponents>(kUnusedPath)) reasons = listed->reasons;
    }
    // Keeps the list honest: an entry whose class is in use after all, or is no longer registered,
    // is an error.
    for (const auto& [name, reason] : reasons) {
      if (used.contains(name) || !Registry::FindComponent(name)) {
        Log::Error("content/unused.yaml: {} is not an unused component class", name);
      }
    }
    for (const auto& [className, componentClass] : Registry::AllComponents()) {
      const std::string name(className);
      // Classes made by code are left out, as content is not expected to name them.
      const bool excused = componentClass.madeBy == ComponentClass::MadeBy::code || reasons.contains(name);
      if (!excused && !used.contains(name)) report.unused.push_back(name);
    }
  }

  const bool findsUnused;
  Library& library = Global<Library>();
  ContentReport report;
  // The first inline template not yet built. It only moves forward, so each is built once in a
  // run.
  size_t inlineChecked = 0;
  std::set<std::type_index> typesSeen;
  std::set<std::string> used;
};

}  // namespace

REGISTER(UnusedComponents);

void CheckContentFiles() {
  FaultIfNeededMissing();
  // Listing their documents opens and parses every file.
  std::ignore = Global<Library>().ListAll();
}

ContentReport CheckContent(Unused unused) { return Checker(unused).Run(); }

NeededContent::NeededContent(std::string_view path) { Needed().emplace_back(path); }

const std::vector<std::string>& NeededContent::All() { return Needed(); }

}  // namespace tf
