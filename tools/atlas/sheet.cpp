#include "atlas/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace tf {
namespace {

namespace fs = std::filesystem;
using pugi::xml_node;

constexpr std::string_view kPalette = "palette.svg";
/// Keeps a sprite's name apart from a gradient or shape of the same name.
constexpr std::string_view kSpritePrefix = "sprite.";

template <class Visit>
void ForEachElement(xml_node node, const Visit& visit) {
  visit(node);
  for (xml_node child : node.children()) {
    if (child.type() == pugi::node_element) ForEachElement(child, visit);
  }
}

/// A parsed SVG file with its elements by id.
class SvgFile {
 public:
  SvgFile(const fs::path& file, std::vector<std::string>& errors) : file(file), errors(errors) {
    std::ostringstream stream;
    stream << std::ifstream(file).rdbuf();
    text = stream.str();
    if (const auto result = document.load_string(text.c_str()); !result) {
      errors.push_back(fmt::format("{}: {}", Place(result.offset), result.description()));
      return;
    }
    root = document.child("svg");
    if (!root) errors.push_back(fmt::format("{}: expected an <svg> element", Place(0)));
    ForEachElement(root, [&](xml_node node) { Index(node); });
  }

  std::string Place(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), end, '\n'));
  }
  void Fail(xml_node node, std::string_view message) const {
    errors.push_back(fmt::format("{}: {}", Place(node.offset_debug()), message));
  }
  bool IsSprite(xml_node node) const {
    return node.parent() == root && node.name() == std::string_view("g") && node.attribute("id");
  }

  xml_node root;
  std::map<std::string, xml_node> sprites;
  std::map<std::string, xml_node> definitions;

 private:
  void Index(xml_node node) {
    const std::string id = node.attribute("id").value();
    if (id.empty() || (IsSprite(node) ? sprites : definitions).emplace(id, node).second) return;
    Fail(node, fmt::format("the id \"{}\" is used twice", id));
  }

  fs::path file;
  std::vector<std::string>& errors;
  std::string text;
  pugi::xml_document document;
};

/// Builds the markup of one sprite from its element and only the definitions that it needs, so that an edit
/// elsewhere in the sheet or the palette leaves it, and with it the cached picture, unchanged.
class Extractor {
 public:
  Extractor(const SvgFile& sheet, const SvgFile& palette, xml_node sprite)
      : sheet(sheet), palette(palette), sprite(sprite) {}

  std::string Extract() {
    defs = out.append_child("defs");
    xml_node body = out.append_child("g");
    for (pugi::xml_attribute attribute : sheet.root.attributes()) {
      if (IsInherited(attribute.name())) body.append_copy(attribute);
    }
    ForEachElement(sheet.root, [&](xml_node node) {
      if (node.name() != std::string_view("style")) return;
      defs.append_copy(node);
      ResolveUrls(node.text().get());
    });
    if (sprite == sheet.root) {
      for (xml_node child : sprite.children()) body.append_copy(child);
    } else {
      body.append_copy(sprite).remove_attribute("id");
    }
    Resolve(body, sprite);
    std::ostringstream markup;
    out.print(markup, "", pugi::format_raw);
    return markup.str();
  }

 private:
  static bool IsInherited(std::string_view name) {
    static const std::set<std::string_view> kOfTheRoot = {"width", "height", "viewBox", "version", "id", "x", "y"};
    return !kOfTheRoot.contains(name) && !name.starts_with("xmlns") && !name.starts_with("data-");
  }

  void Resolve(xml_node copy, xml_node original) {
    ForEachElement(copy, [&](xml_node node) {
      for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        if (!std::string_view(attribute.name()).ends_with("href") || !value.starts_with('#')) {
          ResolveUrls(value);
          continue;
        }
        const std::string id(value.substr(1));
        const auto other = sheet.sprites.find(id);
        const bool isSprite = node.name() == std::string_view("use") && other != sheet.sprites.end() &&
                              other->second != original && !sheet.definitions.contains(id);
        if (isSprite) {
          attribute.set_value(fmt::format("#{}{}", kSpritePrefix, id).c_str());
          Define(std::string(kSpritePrefix) + id, other->second);
        } else {
          Require(id);
        }
      }
    });
  }

  void ResolveUrls(std::string_view text) {
    constexpr std::string_view kOpening = "url(#";
    for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
      at += kOpening.size();
      Require(std::string(text.substr(at, text.find(')', at) - at)));
    }
  }

  void Require(const std::string& id) {
    for (const SvgFile* file : {&sheet, &palette}) {
      if (const auto found = file->definitions.find(id); found != file->definitions.end())
        return Define(id, found->second);
    }
    if (defined.insert(id).second)
      sheet.Fail(sprite, fmt::format("\"#{}\" is in neither this sheet nor the palette", id));
  }

  void Define(const std::string& id, xml_node original) {
    if (!defined.insert(id).second) return;
    xml_node copy = defs.append_copy(original);
    copy.attribute("id").set_value(id.c_str());
    Resolve(copy, original);
  }

  const SvgFile& sheet;
  const SvgFile& palette;
  xml_node sprite;
  pugi::xml_document out;
  xml_node defs;
  std::set<std::string> defined;
};

template <std::size_t kCount>
std::optional<std::array<float, kCount>> ReadNumbers(const SvgFile& sheet, xml_node node, const char* key) {
  if (!node.attribute(key)) return std::nullopt;
  std::istringstream in(node.attribute(key).value());
  std::array<float, kCount> numbers{};
  for (float& number : numbers) in >> number;
  if (std::string rest; in && !(in >> rest)) return numbers;
  sheet.Fail(node, fmt::format("{} expects {} numbers with spaces between", key, kCount));
  return std::nullopt;
}

}  // namespace

std::vector<SpriteSource> ReadSheet(const fs::path& artDir, const fs::path& file, std::vector<std::string>& errors) {
  const SvgFile palette(artDir / kPalette, errors);
  const SvgFile sheet(file, errors);
  if (!sheet.root) return {};
  const std::string_view units = sheet.root.attribute("data-units").value();
  if (!units.empty() && units != "canvas") sheet.Fail(sheet.root, "data-units expects \"canvas\"");

  std::vector<SpriteSource> sources;
  const auto add = [&](xml_node node, std::string name) {
    sources.push_back({.name = std::move(name),
                       .place = sheet.Place(node.offset_debug()),
                       .markup = Extractor(sheet, palette, node).Extract(),
                       .isInterface = units == "canvas",
                       .pivot = ReadNumbers<2>(sheet, node, "data-pivot").value_or(std::array<float, 2>{}),
                       .box = ReadNumbers<4>(sheet, node, "data-box"),
                       .slice = ReadNumbers<4>(sheet, node, "data-slice")});
    if (sources.back().name.find(' ') != std::string::npos) sheet.Fail(node, "a sprite's name cannot hold a space");
  };
  const std::string sheetName = fs::relative(file, artDir).replace_extension().generic_string();
  if (sheet.sprites.empty()) add(sheet.root, sheetName);
  for (xml_node node : sheet.root.children()) {
    if (sheet.IsSprite(node)) add(node, fmt::format("{}/{}", sheetName, node.attribute("id").value()));
  }
  return sources;
}

std::vector<fs::path> ListSheets(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".svg" && file.filename() != kPalette) files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace tf
