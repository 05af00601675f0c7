/*
 * Checks helpers that share little but the need to cope with awkward input: curves and paths with
 * too few or repeated points, text placed into a mail link, and picture files cut short on disk.
 * The curve tests are plain functions, while the link and picture tests run on the engine fixture
 * because they change settings, the desktop or the data folder.
 */
#include <boost/algorithm/hex.hpp>

#include "core/util/bezier.h"
#include "core/util/geometry.h"
#include "core/util/link.h"
#include "core/util/streaming_assets.h"
#include "engine/settings.h"
#include "platform/device.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace tf {
namespace {

using UtilitiesTest = EngineTest;

TEST(Curves, SamplesStopShortOfTheEndAndAreBounded) {
  const std::array points{Vec2(0, 0), Vec2(2, 4), Vec2(4, 0)};
  // A step of 0.5 samples t = 0 and 0.5 but not 1. At 0.5 the curve is at 0.5 * (2, 4) + 0.25 *
  // (4, 0) = (2, 2).
  EXPECT_THAT(Bezier::GetBezier(points, 0.5F), testing::ElementsAre(Vec2(0, 0), Vec2(2, 2)));
  EXPECT_TRUE(Bezier::GetBezier(points, 0).empty());
  EXPECT_TRUE(Bezier::GetBezier(std::array{Vec2()}, 0.5F).empty());
  // A step this small would otherwise ask for a practically endless list.
  EXPECT_LE(Bezier::GetBezier(points, 1e-30F).size(), 10'001U);
}

TEST(Curves, AWalkTurnsCornersAndStopsAtTheEnds) {
  // The repeated corner makes a segment of length 0, which must be passed over. Distance 3 uses up
  // the first 2 and goes 1 upwards, to (2, 1).
  const std::array path{Vec2(0, 0), Vec2(2, 0), Vec2(2, 0), Vec2(2, 4)};
  for (const auto& [distance, point] :
       {std::pair{-1.0F, Vec2(0, 0)}, {1.0F, Vec2(1, 0)}, {3.0F, Vec2(2, 1)}, {99.0F, Vec2(2, 4)}}) {
    EXPECT_EQ(GameExtension::GetPositionAtDistance(path, distance), point) << distance;
  }
  EXPECT_EQ(GameExtension::GetPositionAtDistance({}, 1, {7, 7}), Vec2(7, 7));
}

TEST_F(UtilitiesTest, ADeviceNameCannotAddFieldsToTheFeedbackMail) {
  FakeDesktop desktop;
  desktop.name = "ñ&bcc=x#\n";
  // No recipient has been set in this test yet, and then no link may be opened.
  Link::Open(Link::GetLinkMail("Bug"));
  EXPECT_TRUE(desktop.openedUrls.empty());

  Settings::Current().feedbackRecipients = {"a@example.org", "b@example.org"};
  EXPECT_THAT(Link::GetLinkMail("Bug"),
              testing::StartsWith("mailto:a@example.org;b@example.org?subject=Treadfall%20-%20Bug&body="
                                  "%20-%20Device%3A%20%C3%B1%26bcc%3Dx%23%0A%20-%20Platform"));
}

// Grey, 3 by 2.
constexpr std::string_view kJpegInHex =
    "ffd8ffe000104a46494600010100000100010000ffdb00430001010101010101010101010101010101010101010101010101010101010101"
    "010101010101010101010101010101010101010101010101010101010101010101ffc0000b080002000301011100ffc40014000100000000"
    "00000000000000000000000affc40014100100000000000000000000000000000000ffda0008010100003f00480fffd9";

TEST_F(UtilitiesTest, ACachedPictureComesBackUnlessItIsDamaged) {
  const TemporaryFolder folder;
  // Remembered so that the last line can put it back; otherwise later tests would look into the
  // temporary folder.
  const std::filesystem::path dataDir = Files::DataDir();
  Files::SetDataDir(folder.path());
  EXPECT_FALSE(StreamingAssets::LoadImage("flags", "es"));
  EXPECT_TRUE(StreamingAssets::SaveImage("flags", "es", Bitmap(6, 4, {255, 0, 0, 255})));
  EXPECT_FLOAT_EQ(StreamingAssets::LoadImage("flags", "es").canvasSize().x, 6);
  StreamingAssets::SaveDatas("flags", "es", StreamingAssets::LoadDatas("flags", "es").value().substr(0, 30));
  EXPECT_FALSE(StreamingAssets::LoadImage("flags", "es"));

  const std::string jpeg = boost::algorithm::unhex(std::string(kJpegInHex));
  StreamingAssets::SaveDatas("flags", "fr", jpeg);
  EXPECT_FLOAT_EQ(StreamingAssets::LoadImage("flags", "fr").canvasSize().x, 3);
  // An empty file, half a file and one that lacks just its last 3 bytes must all be refused rather
  // than shown partly.
  for (const size_t kept : {size_t{0}, jpeg.size() / 2, jpeg.size() - 3}) {
    StreamingAssets::SaveDatas("flags", "fr", jpeg.substr(0, kept));
    EXPECT_FALSE(StreamingAssets::LoadImage("flags", "fr")) << kept;
  }
  Files::SetDataDir(dataDir);
}

}  // namespace
}  // namespace tf
