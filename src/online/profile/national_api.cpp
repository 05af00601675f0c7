#include "online/profile/national_api.h"

#include "core/catalogue/sprite_library_asset.h"
#include "core/util/streaming_assets.h"
#include "engine/settings.h"
#include "online/net/downloader.h"
#include "platform/files.h"

namespace tf {
namespace {

constexpr std::string_view kCacheFolder = "NationalIcon";

std::string FileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (const unsigned char letter : std::filesystem::absolute(path).string()) {
    url += std::isalnum(letter) || letter == '/' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return url;
}

std::string FlagUrl(std::string_view country) {
  const std::string& folder = Settings::Current().flagUrl;
  std::string url = folder.empty() ? FileUrl(Files::AssetDir() / "flags") : folder;
  if (!url.ends_with('/')) url += '/';
  for (const unsigned char letter : country) url += static_cast<char>(std::tolower(letter));
  return url + ".png";
}

}  // namespace

Sprite NationalAPI::GetIconDefault() { return SpriteLibraryAsset::GetSprite("national_flag_default"); }

void NationalAPI::GetIcon(CountryCode countryCode, const Callback<void(const Sprite&)>& callback) {
  if (CountryFromNumber(static_cast<int>(countryCode)) == CountryCode::none) return callback(GetIconDefault());
  const std::string_view name = CountryName(countryCode);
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
