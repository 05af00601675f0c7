#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/content/scope.h"

namespace tf {

/// A scene, template or record: one file of content/, or one of the `entries:` of a file.
struct Document {
  /// Such as "enemies/beetle".
  std::string path;
  const Node* written = nullptr;
  Scope scope;
  std::optional<Node> expanded;
  bool expanding = false;
  /// Another document builds on it.
  bool extended = false;
  /// A field names it as a template or a record.
  bool referenced = false;
};

/// Finds documents by path, and parses and expands each when it is first needed.
class Library {
 public:
  /// Whether there is such a document. It parses no more than it must.
  bool Has(std::string_view path);
  /// With `naming`, the file that names it leans on the file that holds it, or would.
  Document* Find(std::string_view path, const Node* naming = nullptr);
  /// The document with its `extends`, `repeat` and parameters worked out. It lives as long as the engine.
  const Node& Expanded(Document& document);

  /// The documents directly in a folder (by name, numbers in order of size) or in a file's entries (as written).
  std::vector<std::string> List(std::string_view folder);
  std::vector<std::string> ListAll();
  /// The file that holds the document at `path`, as faults name it ("content/gifts.yaml"); empty if there is none.
  std::string_view FileOf(std::string_view path);
  /// For a document that `naming` refers to and that is not there: when no file of content could hold it, logs that
  /// file as missing and who names it, and says so. Else it is the caller's to say what was expected.
  bool FaultIfFileMissing(const Node& naming, std::string_view path);

  /// Stands in for the file at `path`, for tests.
  void AddText(std::string path, std::string yaml);

 private:
  struct File {
    std::string name;
    Node root;
    std::vector<std::string> documents;
  };

  const File* Open(std::string_view path);
  /// The file of that document: its own, or the one whose entries hold it.
  const File* Holder(std::string_view path);
  void AddDocument(File& file, std::string path, const Node& written, Scope scope);
  const std::set<std::string, std::less<>>& Paths();

  std::optional<std::set<std::string, std::less<>>> paths;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::string, File, std::less<>> files;
  std::map<std::string, Document, std::less<>> documents;
};

/// "enemies" of "enemies/beetle".
std::string_view FolderOf(std::string_view path);
/// "beetle" of "enemies/beetle".
std::string_view LeafOf(std::string_view path);

}  // namespace tf
