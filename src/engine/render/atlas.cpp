/*
 * Builds the table of sprites from the atlas's index, a text of whitespace-separated entries. A
 * page entry names an image file, and the sprites after it share that page's texture until the
 * next page entry. CheckPages is a separate pass that loads each page file and logs what is wrong
 * with it.
 */
#include "engine/render/atlas.h"

#include <sstream>

#include "engine/render/texture.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

std::istream& operator>>(std::istream& in, Vec2& vector) { return in >> vector.x >> vector.y; }

Sprite::Data ReadSprite(std::istream& in, std::string name, std::shared_ptr<Texture> page) {
  Sprite::Data data{std::move(name), std::move(page)};
  Vec2 corner, pixels, size;
  // These names are references into data.borders, so the read below fills it in this order.
  auto& [left, top, right, bottom] = data.borders;
  in >> corner >> pixels >> data.bounds.min >> size >> data.sheetPosition >> left >> top >> right >> bottom >>
      data.plain;
  // From pixels to fractions of the page: on a page of 1024, a corner at 256 and a width of 128
  // give u from 0.25 to 0.375.
  data.uvTopLeft = corner / float{kPageSize};
  data.uvBottomRight = (corner + pixels) / float{kPageSize};
  data.bounds.max = data.bounds.min + size;
  return data;
}

// As the messages name it: the atlas's folder and the file's name.
std::string Shown(const std::filesystem::path& file) {
  return (file.parent_path().filename() / file.filename()).string();
}

}  // namespace

const Atlas& Atlas::Shipped() {
  static const Atlas kAtlas(Files::AssetDir() / "atlas");
  return kAtlas;
}

Atlas::Atlas(const std::filesystem::path& folder) {
  const std::filesystem::path index = folder / "index.txt";
  auto text = Files::Load(index, FileKind::text);
  if (!text) {
    Log::Error("{}: {}", Shown(index), text.failure().message);
    return;
  }
  std::istringstream in(std::move(*text));
  std::shared_ptr<Texture> page;
  for (std::string kind, name; in >> kind >> name;) {
    if (kind == "page") {
      pageFiles.push_back(folder / name);
      page = std::make_shared<Texture>(pageFiles.back());
    } else if (page) {
      // emplace keeps the first sprite when a name comes twice.
      sprites.emplace(name, std::make_shared<Sprite::Data>(ReadSprite(in, name, page)));
    }
  }
  // A value that cannot be parsed stops the loop before the end of the text.
  if (!in.eof()) Log::Error("{}: damaged after {} sprites", Shown(index), sprites.size());
}

void Atlas::CheckPages() const {
  for (const std::filesystem::path& file : pageFiles) {
    const auto bytes = Files::Load(file, FileKind::page);
    std::optional<std::string> fault;
    if (!bytes) {
      fault = bytes.failure().message;
      if (*fault == kMissingFile) *fault += fmt::format(", named by {}", Shown(file.parent_path() / "index.txt"));
    } else {
      fault = Bitmap::FaultInPacked(*bytes, kPageSize, kPageSize);
    }
    if (fault) Log::Error("{}: {}", Shown(file), *fault);
  }
}

}  // namespace tf
