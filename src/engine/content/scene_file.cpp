/*
 * Finds a scene's document by name and turns it into a SceneFile, resolving the two lists of class
 * names to component queries on the way. The result points at the library's expanded root and does
 * not copy it.
 */
#include "engine/content/scene_file.h"

#include "engine/content/library.h"
#include "engine/content/registry.h"
#include "engine/scene/global.h"
#include "platform/log.h"

namespace tf {
namespace {

std::vector<const ComponentQuery*> ReadClasses(const Node* list) {
  std::vector<const ComponentQuery*> queries;
  if (!list) return queries;
  // Queries keep the order of the list. An unknown name is reported and left out, and the rest
  // still count.
  for (const Node* item : list->AsList()) {
    if (const ComponentClass* componentClass = Registry::FindComponent(item->text)) {
      queries.push_back(componentClass->query);
    } else {
      item->Expected("a registered component class");
    }
  }
  return queries;
}

}  // namespace

std::string SceneFile::PathOf(std::string_view name) { return fmt::format("{}/{}", kFolder, name); }

std::optional<SceneFile> SceneFile::Load(std::string_view name) {
  Document* document = Global<Library>().Find(PathOf(name));
  if (!document) {
    Log::Error("there is no scene {}", name);
    return std::nullopt;
  }
  const Node& root = Global<Library>().Expanded(*document);
  return SceneFile{&root, ReadClasses(root.Find("wakeFirst")), ReadClasses(root.Find("startFirst"))};
}

}  // namespace tf
