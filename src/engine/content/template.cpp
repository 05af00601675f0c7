/*
 * Makes copies of an authored tree, held either as a library document or as a node written inline.
 * Each copy is built dormant, then parented and placed, and woken as the final step, so waking
 * code sees it where it belongs.
 */
#include "engine/content/template.h"

#include "engine/content/builder.h"
#include "engine/content/library.h"
#include "engine/content/read.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace tf {
namespace {

SceneObject* Awaken(SceneObject* object) {
  // Null comes from an empty handle and passes straight through.
  if (object) Global<World>().Awaken(std::array{object});
  return object;
}

}  // namespace

Template Template::Load(std::string_view path) {
  Template loaded;
  loaded.document = Global<Library>().Find(path);
  if (!loaded) Log::Error("there is no template {}", path);
  return loaded;
}

SceneObject* Template::Instantiate(SceneObject* parent) const { return Awaken(Build(parent)); }

SceneObject* Template::Instantiate(Vec2 position, SceneObject* parent) const {
  SceneObject* object = Build(parent);
  if (object) object->SetPosition(position);
  return Awaken(object);
}

std::string Template::Name() const {
  if (!*this) return {};
  if (const Node* name = Source().Find("name")) return name->text;
  return document ? std::string(LeafOf(document->path)) : inlined->key;
}

const Node& Template::Source() const { return document ? Global<Library>().Expanded(*document) : *inlined; }

SceneObject* Template::Build(SceneObject* parent) const {
  if (!*this) return nullptr;
  SceneObject& object = BuildDormant(Source(), Name());
  // Keeping the local placement makes the authored position count from the parent, instead of
  // being recomputed to hold its place in the world.
  if (parent) object.SetParent(parent, SceneObject::Keep::local);
  return &object;
}

void Read(const Node& node, Template& value, const ReadContext& /*context*/) {
  // Cleared first, so a failed read leaves an empty handle and not the earlier template.
  value = {};
  if (node.IsMap()) {
    value.inlined = &node;
    Global<BuildLog>().NoteInlineTemplate(node);
    return;
  }
  value.document = Global<Library>().Find(node.text, &node);
  if (!value.document) {
    if (!Global<Library>().FaultIfFileMissing(node, node.text)) node.Expected("a template or its path");
    return;
  }
  value.document->referenced = true;
}

}  // namespace tf
