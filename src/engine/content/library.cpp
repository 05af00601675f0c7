/*
 * Turns document paths into parsed documents, reading a file when something in it is first asked
 * for. Paths scans the content folder once, Open parses a file and registers its documents, and
 * Holder picks the file in which a path should lie. Lookups go through Open or Holder first,
 * because `documents` holds nothing from a file that has not been opened. Documents point into the
 * node tree of their file, so entries of `files` must stay in place, which the map ensures.
 */
#include "engine/content/library.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/content/expansion.h"
#include "engine/content/leaning.h"
#include "engine/scene/global.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

std::filesystem::path ContentDir() { return Files::AssetDir() / "content"; }

// Swaps the leading dot for the folder, so "./beetle" under "enemies" becomes "enemies/beetle".
// Keys are left as written.
void ResolveRelativePaths(Node& node, std::string_view folder) {
  // "./*" stays: in a list of references it is the children of the object itself.
  if (node.text.starts_with("./") && node.text != "./*") node.text.replace(0, 1, folder);
  for (Node& item : node.items) ResolveRelativePaths(item, folder);
}

}  // namespace

std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? "" : path.substr(0, slash);
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path comes back.
std::string_view LeafOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool Library::Has(std::string_view path) { return Paths().contains(path) || Find(path); }

Document* Library::Find(std::string_view path, const Node* naming) {
  // Opening the holder registers its documents, so this must come before the search. A holder may
  // be found although the document is not in it.
  const File* file = Holder(path);
  const auto found = documents.find(path);
  Document* document = found == documents.end() ? nullptr : &found->second;
  if (!file) return document;
  Leaning& leaning = Global<Leaning>();
  // The check of shipped files names a damaged file; what it may seem to hold is not there.
  if (leaning.HasDamage() && leaning.IsDamaged(file->name)) document = nullptr;
  if (!naming) return document;
  leaning.Lean(naming->file, file->name);
  if (!document) leaning.Missed(*naming, file->name);
  return document;
}

const Node& Library::Expanded(Document& document) {
  // The result is kept in the document, so later calls return the same node.
  if (!document.expanded) document.expanded = ExpandDocument(document, {});
  return *document.expanded;
}

std::string_view Library::FileOf(std::string_view path) {
  const File* file = Holder(path);
  return file ? std::string_view(file->name) : std::string_view();
}

std::vector<std::string> Library::List(std::string_view folder) {
  if (const File* file = Open(folder)) return file->documents;
  std::vector<std::string> inside;
  std::ranges::copy_if(Paths(), std::back_inserter(inside),
                       [folder](const std::string& path) { return FolderOf(path) == folder; });
  // Compares runs of digits as numbers: "wave2" comes before "wave10".
  std::ranges::sort(inside, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
  std::vector<std::string> found;
  // Each path came from Paths, so Open cannot return null here. A file with entries adds all of
  // them.
  for (const std::string& path : inside) std::ranges::copy(Open(path)->documents, std::back_inserter(found));
  return found;
}

std::vector<std::string> Library::ListAll() {
  std::vector<std::string> found;
  for (const std::string& path : Paths()) std::ranges::copy(Open(path)->documents, std::back_inserter(found));
  return found;
}

bool Library::FaultIfFileMissing(const Node& naming, std::string_view path) {
  const std::string_view folder = FolderOf(path);
  if (path.empty() || Paths().contains(path) || Paths().contains(folder)) return false;
  // A document of a folder that still holds its siblings had a file of its own; else it was an entry of a file.
  std::error_code error;
  // For "enemies/beetle", an existing folder content/enemies makes the missing file
  // content/enemies/beetle.yaml; without that folder it is content/enemies.yaml. The error code
  // keeps a failed check from throwing.
  const bool ownFile = folder.empty() || std::filesystem::is_directory(ContentDir() / folder, error);
  const std::string file = fmt::format("content/{}.yaml", ownFile ? path : folder);
  Log::Error("{}: missing, named by {}:{}", file, naming.file, naming.line);
  Global<Leaning>().Lean(naming.file, file);
  Global<Leaning>().Missed(naming, file);
  return true;
}

void Library::AddText(std::string path, std::string yaml) {
  // The scan must run first: it is skipped once `paths` has a value. Text added for a file that is
  // already open has no effect, since Open returns the parsed one.
  Paths();              // fills `paths` on first use
  paths->insert(path);  // NOLINT(bugprone-unchecked-optional-access)
  texts[std::move(path)] = std::move(yaml);
}

const std::set<std::string, std::less<>>& Library::Paths() {
  if (paths) return *paths;
  paths.emplace();
  // With an error code, a content folder that cannot be opened gives an empty set instead of an
  // exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentDir(), missing)) {
    if (entry.path().extension() != ".yaml") continue;
    paths->insert(entry.path().lexically_relative(ContentDir()).replace_extension().generic_string());
  }
  return *paths;
}

const Library::File* Library::Open(std::string_view pathView) {
  if (const auto known = files.find(pathView); known != files.end()) return &known->second;
  if (!Paths().contains(pathView)) return nullptr;

  const std::string path(pathView);
  // The entry is made before loading, so a file that cannot be read logs its error once and then
  // counts as known. Its name must be set before parsing, because the nodes keep views of it.
  File& file = files[path];
  file.name = "content/" + path + ".yaml";
  std::string text;
  if (texts.contains(path)) {
    text = texts[path];
  } else if (auto read = Files::Load(ContentDir() / (path + ".yaml"), FileKind::text)) {
    text = std::move(*read);
  } else {
    Log::Error("{}: {}", file.name, read.failure().message);
  }
  file.root = ParseYaml(text, file.name);

  const Node* entries = file.root.Find("entries");
  // In a file of entries "./" means a sibling entry, so the file's own path serves as the folder;
  // otherwise it means a neighbouring file. This edits texts in place, so `entries` stays valid.
  ResolveRelativePaths(file.root, entries ? pathView : FolderOf(path));
  if (!entries) {
    AddDocument(file, path, file.root, {});
    return &file;
  }
  if (file.root.items.size() > 1 || !entries->IsMap()) entries->Expected("a map, alone in its file");
  for (const Node& entry : entries->items) {
    // One entry may give several documents, which share the written node and differ in scope and
    // filled-in key.
    for (Scope& turn : TurnsOf(entry, {})) {
      std::string entryPath = path + "/" + turn.FillText(entry.key, entry);
      AddDocument(file, std::move(entryPath), entry, std::move(turn));
    }
  }
  return &file;
}

const Library::File* Library::Holder(std::string_view path) {
  const File* file = Open(path);
  // The document's own file wins over a file of entries named like its folder.
  return file ? file : Open(FolderOf(path));
}

void Library::AddDocument(File& file, std::string path, const Node& written, Scope scope) {
  // On a duplicate the first definition stays, and the path still joins this file's list.
  if (!documents.try_emplace(path, path, &written, std::move(scope)).second) written.Fault(path + " is defined twice");
  file.documents.push_back(std::move(path));
}

}  // namespace tf
