/*
 * Checks that the device id is read from its file, and that an oversized file is replaced by a new
 * id that stays the same.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace tf {
namespace {

TEST(Device, KeepsItsIdUnlessTheFileHoldsFarMoreThanAnId) {
  const TemporaryFolder folder;
  const std::filesystem::path dataDir = Files::DataDir();
  Files::SetDataDir(folder.path());
  Files::Write(folder.path() / "device-id", "player-one");
  EXPECT_EQ(Device::UniqueId(), "player-one");

  Files::Write(folder.path() / "device-id", std::string(1 << 20, 'a'));
  const std::string made = Device::UniqueId();
  EXPECT_EQ(made.size(), 16U);
  EXPECT_EQ(Device::UniqueId(), made);
  // The data folder is shared by the whole process, so later tests need it put back.
  Files::SetDataDir(dataDir);
}

}  // namespace
}  // namespace tf
