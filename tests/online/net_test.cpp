/*
 * Checks downloads, uploads and the time request against small servers on this machine. Requests
 * run as routines, so Finish steps frames until one ends, and the callback has then left its
 * answer in a local variable. The fixture sets tight limits on the shared downloader, which the
 * cases rely on.
 */
#include "engine/settings.h"
#include "online/net/downloader.h"
#include "online/net/time_online.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tf {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

class NetTest : public GameTest {
 protected:
  NetTest() {
    // Keeps a proxy named in the environment from taking the requests meant for the local servers.
    setenv("no_proxy", "127.0.0.1", 1);
    Start();
    Downloader::Instance->limits = {.time = 10s, .bytes = 1000};
  }

  /// The peer lives in real time, so this wait is bounded by the downloader's own limit and not in frames.
  void Finish(const RoutineHandle& request) {
    while (request.IsRunning()) Step();
  }

  std::optional<std::string> Download(const std::string& url, Callback<void(float)> onProcess = {}) {
    // Differs from both a body and nullopt, so a callback that never runs shows up as a failure.
    std::optional<std::string> body = "never answered";
    Finish(Downloader::Download(url, std::move(onProcess), {kNoOwner, [&](const auto& answer) { body = answer; }}));
    return body;
  }
};

TEST_F(NetTest, ADownloadGivesOnlyAWholeUsableBody) {
  // The length is given because the bytes hold a zero, at which a plain C string would end.
  const std::string bytes("\x89PNG\0flag", 9);
  const std::filesystem::path file = Files::DataDir() / "flag.png";
  Files::Write(file, bytes);
  EXPECT_EQ(Download("file://" + file.string()), bytes);
  EXPECT_EQ(Download(Server(Http("200 OK", bytes)).Url()), bytes);

  const Server target(Http("200 OK", bytes));
  EXPECT_EQ(Download(Server(Http("302 Found\r\nLocation: " + target.Url(), "")).Url()), bytes);

  // Each of these must give nothing: a web page after a blank line, an empty body, an error
  // status, 1001 bytes against the limit of 1000, a reply cut off at 60 bytes, and a redirect to a
  // local file, although the same file can be asked for directly.
  for (const std::string& reply :
       {Http("200 OK", "\n<!DOCTYPE html>"), Http("200 OK", ""), Http("404 Not Found", bytes),
        Http("200 OK", std::string(1001, 'x')), Http("200 OK", bytes).substr(0, 60),
        Http("302 Found\r\nLocation: file://" + file.string(), "")}) {
    EXPECT_EQ(Download(Server(reply).Url()), std::nullopt) << reply;
  }
}

TEST_F(NetTest, AStalledDownloadTimesOutWhileFramesGoOn) {
  Downloader::Instance->limits.time = 1s;
  // Four bytes of the promised eight arrive, so progress stops at 0.5 until the one second limit
  // ends the request.
  const Server server("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf", true);
  std::vector<float> progress;
  EXPECT_EQ(Download(server.Url(), {kNoOwner, [&](float share) { progress.push_back(share); }}), std::nullopt);
  ASSERT_GT(progress.size(), 10u);
  EXPECT_EQ(progress.back(), 0.5F);
}

TEST_F(NetTest, AnUploadAnswersTrueForSuccess) {
  for (const bool accepted : {true, false}) {
    Server server(Http(accepted ? "200 OK" : "500 Broken", ""));
    // Starts as the wrong answer, so the callback has to run for the test to pass.
    bool answer = !accepted;
    Finish(Downloader::Upload(server.Url(), {{"name", "a&b"}, {"n", "1"}}, {kNoOwner, [&](bool ok) { answer = ok; }}));
    EXPECT_EQ(answer, accepted);
    EXPECT_THAT(server.Request(), testing::EndsWith("\r\n\r\nname=a%26b&n=1"));
  }
}

TEST_F(NetTest, TheTimeIsTheServersOrElseTheDevices) {
  const auto ask = [](const Server& server) {
    Settings::Current().timeHost = "127.0.0.1";
    Settings::Current().timePort = server.port;
    return TimeOnline::UTCValue();
  };
  // With the zone five hours off, local time returned by mistake would not match.
  clock.zoneOffset = TimeSpan::FromHours(5);
  EXPECT_EQ(TimeOnline::UTCValue(), clock.utc);

  const std::string good = "\n60374 24-03-05 14:07:09 00 0 0 123.4 UTC *\n";
  EXPECT_EQ(ask(Server(good)).ToIso(), "2024-03-05T14:07:09Z");
  // An empty, cut, foreign, impossible (month 13) or overlong reply falls back to the device's
  // clock.
  for (const std::string& reply : {std::string(), good.substr(0, 10), Http("200 OK", "<!DOCTYPE html>"),
                                   std::string("\n60374 24-13-05 14:07:09"), good + std::string(5000, ' ')}) {
    EXPECT_EQ(ask(Server(reply)), clock.utc) << reply;
  }

  const auto began = steady_clock::now();
  EXPECT_EQ(ask(Server(good, true)), clock.utc);
  EXPECT_LT(steady_clock::now() - began, 5s);
}

}  // namespace
}  // namespace tf
