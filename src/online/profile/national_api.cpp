#include "online/profile/national_api.h"

#include "core/catalogue/sprite_library_asset.h"
#include "core/util/streaming_assets.h"
#include "engine/settings.h"
#include "online/net/downloader.h"
#include "platform/files.h"

namespace tf {
namespace {

constexpr std::string_view kCacheFolder = "NationalIcon";

std::string LowerCase(std::string_view country) {
  std::string name;
  for (const unsigned char letter : country) name += static_cast<char>(std::tolower(letter));
  return name;
}

std::string FlagUrl(std::string_view country) {
  std::string url = Settings::Current().flagUrl;
  if (!url.ends_with('/')) url += '/';
  return url + LowerCase(country) + ".png";
}

// The flags that ship with the game are read where they lie: a copy of them in the data folder would cost a write
// per country and keep old pictures after the game is updated.
Sprite ShippedFlag(std::string_view country) {
  const std::optional<std::string> bytes = Files::Read(Files::AssetDir() / "flags" / (LowerCase(country) + ".png"));
  const Sprite flag = bytes ? Sprite::Decode(*bytes) : Sprite();
  return flag ? flag : NationalAPI::GetIconDefault();
}

}  // namespace

Sprite NationalAPI::GetIconDefault() { return SpriteLibraryAsset::GetSprite("national_flag_default"); }

void NationalAPI::GetIcon(CountryCode countryCode, const Callback<void(const Sprite&)>& callback) {
  if (CountryFromNumber(static_cast<int>(countryCode)) == CountryCode::none) return callback(GetIconDefault());
  const std::string_view name = CountryName(countryCode);
  if (Settings::Current().flagUrl.empty()) return callback(ShippedFlag(name));
  if (const Sprite kept = StreamingAssets::LoadImage(kCacheFolder, name)) return callback(kept);

  const auto onDownloaded = [name, callback](const std::optional<std::string>& bytes) {
    const Sprite flag = bytes ? Sprite::Decode(*bytes) : Sprite();
    if (!flag) return callback(GetIconDefault());
    callback(flag);
    StreamingAssets::SaveDatas(kCacheFolder, name, *bytes);
  };
  Downloader::Download(FlagUrl(name), {}, {kNoOwner, onDownloaded});
}

}  // namespace tf
