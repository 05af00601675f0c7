/*
 * Keeps files by folder and name below the data folder, as bytes or as pictures. LoadImage decodes
 * what LoadDatas reads.
 */
#include "core/util/streaming_assets.h"

#include "platform/files.h"

namespace tf {

const std::filesystem::path& StreamingAssets::streamingAssetPath() { return Files::DataDir(); }

bool StreamingAssets::SaveDatas(std::string_view folder, std::string_view name, std::string_view bytes) {
  return Files::Write(streamingAssetPath() / folder / name, bytes);
}

std::optional<std::string> StreamingAssets::LoadDatas(std::string_view folder, std::string_view name) {
  return Files::Read(streamingAssetPath() / folder / name, FileKind::picture);
}

bool StreamingAssets::SaveImage(std::string_view folder, std::string_view name, const Bitmap& picture) {
  // With an error code the call reports failure instead of throwing. Its bool result is also false
  // for a folder that already exists, so only the code tells whether saving can go on.
  std::error_code failure;
  std::filesystem::create_directories(streamingAssetPath() / folder, failure);
  return !failure && picture.SavePng(streamingAssetPath() / folder / name);
}

Sprite StreamingAssets::LoadImage(std::string_view folder, std::string_view name) {
  const std::optional<std::string> bytes = LoadDatas(folder, name);
  return bytes ? Sprite::Decode(*bytes) : Sprite();
}

}  // namespace tf
