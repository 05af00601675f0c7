/*
 * Checks that the quick test of a packed picture finds each kind of fault and agrees with a full
 * unpacking.
 */
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tf {
namespace {

TEST(Bitmap, APackedPictureIsCheckedWithoutUnpackingIt) {
  std::ostringstream packed;
  Bitmap(64, 32, Pixel{10, 20, 30, 255}).Pack(packed);
  const std::string whole = packed.str();
  constexpr size_t kHeader = 12;
  // The header stays whole, so the size still reads as right and only the data after it is bad.
  const std::string garbled = whole.substr(0, kHeader) + std::string(whole.size() - kHeader, 'x');
  const struct {
    std::string bytes;
    int width;
    std::optional<std::string> fault;
  } cases[] = {
      {whole, 64, std::nullopt},
      {whole.substr(0, 5), 64, "cut short at 5 bytes"},
      {whole.substr(0, whole.size() - 1), 64,
       "cut short at " + std::to_string(whole.size() - 1) + " of " + std::to_string(whole.size()) + " bytes"},
      {whole, 32, "64 by 32 pixels, not 32 by 32"},
      {garbled, 64, "damaged"},
  };
  for (const auto& [bytes, width, fault] : cases) {
    EXPECT_EQ(Bitmap::FaultInPacked(bytes, width, 32), fault) << bytes.size();
    // The check agrees with the reader.
    std::istringstream in(bytes);
    const auto unpacked = Bitmap::Unpack(in);
    // Unpack is not told a width, so the width is compared here: the whole picture unpacks at 64,
    // which counts as a fault where 32 was expected.
    EXPECT_EQ(unpacked && unpacked->width == width, !fault) << bytes.size();
  }
}

}  // namespace
}  // namespace tf
