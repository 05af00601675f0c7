/*
 * Finds a country's flag and hands it to a callback. Without a `flagUrl` the picture is read from
 * the game's own files; with one, a kept copy is tried first and then a download. A picture that
 * can't be decoded is replaced by the default flag. Apart from this, a registered check looks
 * through the shipped flag files and logs the bad ones.
 */
#include "online/profile/national_api.h"

#include "core/catalogue/sprite_library_asset.h"
#include "core/util/streaming_assets.h"
#include "engine/settings.h"
#include "engine/shipped_files.h"
#include "online/net/downloader.h"
#include "platform/files.h"
#include "platform/log.h"

namespace tf {
namespace {

constexpr std::string_view kCacheFolder = "NationalIcon";

std::string LowerCase(std::string_view country) {
  std::string name;
  // The letters are taken as unsigned char because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (const unsigned char letter : country) name += static_cast<char>(std::tolower(letter));
  return name;
}

std::string FlagUrl(std::string_view country) {
  std::string url = Settings::Current().flagUrl;
  // Lets the setting be written with or without its final slash.
  if (!url.ends_with('/')) url += '/';
  return url + LowerCase(country) + ".png";
}

std::string FlagFile(std::string_view country) { return fmt::format("flags/{}.png", LowerCase(country)); }

// The flags that ship with the game are read where they lie: a copy of them in the data folder would cost a write
// per country and keep old pictures after the game is updated.
Sprite ShippedFlag(std::string_view country) {
  const std::optional<std::string> bytes = Files::Read(Files::AssetDir() / FlagFile(country), FileKind::picture);
  const Sprite flag = bytes ? Sprite::Decode(*bytes) : Sprite();
  return flag ? flag : NationalAPI::GetIconDefault();
}

// Only the signature: decoding every flag would slow each launch.
void CheckFlags() {
  constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
  if (!HasShippedFolder("flags")) return;
  // Countries are numbered from 1. A bad file is logged and the loop goes on, so one run names all
  // the bad flags.
  for (int number = 1; number <= kCountryCount; ++number) {
    const std::string file = FlagFile(CountryName(CountryFromNumber(number)));
    auto bytes = Files::Load(Files::AssetDir() / file, FileKind::picture);
    if (!bytes) {
      Log::Error("{}: {}", file, bytes.failure().message);
    } else if (!bytes->starts_with(kPngSignature)) {
      Log::Error("{}: not a PNG picture", file);
    }
  }
}

const FilesCheck kCheck(&CheckFlags);

}  // namespace

Sprite NationalAPI::GetIconDefault() { return SpriteLibraryAsset::GetSprite("national_flag_default"); }

void NationalAPI::GetIcon(CountryCode countryCode, const Callback<void(const Sprite&)>& callback) {
  // The test is on what CountryFromNumber makes of the code, so whichever codes it maps to none
  // end here, before a name is looked up.
  if (CountryFromNumber(static_cast<int>(countryCode)) == CountryCode::none) return callback(GetIconDefault());
  const std::string_view name = CountryName(countryCode);
  if (Settings::Current().flagUrl.empty()) return callback(ShippedFlag(name));
  if (const Sprite kept = StreamingAssets::LoadImage(kCacheFolder, name)) return callback(kept);

  // The lambda keeps only a view of the name, so the text behind CountryName must outlast the
  // download.
  const auto onDownloaded = [name, callback](const std::optional<std::string>& bytes) {
    const Sprite flag = bytes ? Sprite::Decode(*bytes) : Sprite();
    // Nothing is saved unless it decodes, so a bad reply never becomes the kept copy and a later
    // request downloads again. A valid flag also implies that `bytes` has a value, which the save
    // below relies on.
    if (!flag) return callback(GetIconDefault());
    callback(flag);
    StreamingAssets::SaveDatas(kCacheFolder, name, *bytes);
  };
  Downloader::Download(FlagUrl(name), {}, {kNoOwner, onDownloaded});
}

}  // namespace tf
