#include "engine/render/atlas.h"

#include <fstream>

#include "engine/render/texture.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

std::istream& operator>>(std::istream& in, Vec2& vector) { return in >> vector.x >> vector.y; }

Sprite::Data ReadSprite(std::istream& in, std::string name, std::shared_ptr<Texture> page) {
  Sprite::Data data{std::move(name), std::move(page)};
  Vec2 corner, pixels, size;
  auto& [left, top, right, bottom] = data.borders;
  in >> corner >> pixels >> data.bounds.min >> size >> data.sheetPosition >> left >> top >> right >> bottom >>
      data.plain;
  data.uvTopLeft = corner / float{kPageSize};
  data.uvBottomRight = (corner + pixels) / float{kPageSize};
  data.bounds.max = data.bounds.min + size;
  return data;
}

}  // namespace

const Atlas& Atlas::Shipped() {
  static const Atlas kAtlas(Files::AssetDir() / "atlas");
  return kAtlas;
}

Atlas::Atlas(const std::filesystem::path& folder) {
  std::ifstream in(folder / "index.txt");
  std::shared_ptr<Texture> page;
  for (std::string kind, name; in >> kind >> name;) {
    if (kind == "page") {
      page = std::make_shared<Texture>(folder / name);
    } else if (page) {
      sprites.emplace(name, std::make_shared<Sprite::Data>(ReadSprite(in, name, page)));
    }
  }
  if (!in.eof()) Log::Error("The atlas index in {} is missing or damaged", folder.string());
}

}  // namespace tf
