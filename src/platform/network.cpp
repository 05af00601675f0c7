/*
 * Fetches data through curl in two ways, both bounded by the given time and bytes. HttpRequest
 * does not block: its constructor sets the transfer up, and each Poll moves it on until an outcome
 * is stored, after which `succeeded` tells how it ended. ReadTcpReply blocks its caller: curl
 * makes the connection, and a loop then reads until the peer closes it.
 */
#include "platform/network.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <poll.h>

#include <array>
#include <optional>

namespace tf {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

constexpr long kMostRedirects = 5;

Easy NewEasy(const std::string& url, NetworkLimits limits) {
  Easy easy(curl_easy_init(), curl_easy_cleanup);
  curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
  // Keeps curl from using signals for its timeouts, which would affect the whole process and not
  // just this thread.
  curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
  // Giving up must not wait for a name look-up that hangs.
  curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
  return easy;
}

std::string UrlEncoded(const WebForm& form) {
  const auto escape = [](const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return std::string(escaped.get());
  };
  std::string text;
  for (const auto& [name, value] : form)
    text += fmt::format("{}{}={}", text.empty() ? "" : "&", escape(name), escape(value));
  return text;
}

}  // namespace

struct HttpRequest::Transfer {
  Transfer(const std::string& url, NetworkLimits limits) : easy(NewEasy(url, limits)), mostBytes(limits.bytes) {}
  ~Transfer() {
    // This body runs before the members are destroyed, so the easy handle leaves `multi` while
    // both are still alive.
    curl_multi_remove_handle(multi, easy.get());
    curl_multi_cleanup(multi);
  }

  static size_t Receive(char* bytes, size_t /*size*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A body of exactly `mostBytes` is accepted; one byte more makes the whole transfer fail.
    if (transfer.body.size() + count > transfer.mostBytes) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
  }

  Easy easy;
  CURLM* multi = curl_multi_init();
  size_t mostBytes;
  std::string body;
  // Empty while the transfer runs. Once it is set, Poll answers from it without calling curl
  // again.
  std::optional<CURLcode> outcome;
};

HttpRequest::HttpRequest(const std::string& url, NetworkLimits limits, const WebForm* form)
    : transfer(std::make_unique<Transfer>(url, limits)) {
  CURL* easy = transfer->easy.get();
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // The first URL may name a local file, but a redirect from a server may not lead to one.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // A status of 400 or above then counts as a failure, so `succeeded` needs no look at the status.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  // The Transfer is on the heap, so this address holds for as long as it lives.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Curl must copy the fields, because the encoded string is gone after this statement. Setting
  // them also makes the request a POST.
  if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, UrlEncoded(*form).c_str());
  curl_multi_add_handle(transfer->multi, easy);
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
  if (transfer->outcome) return true;
  int count = 0;
  if (curl_multi_perform(transfer->multi, &count) != CURLM_OK) {
    // A fault of the multi handle has no CURLcode of its own, so this one stands for it and ends
    // the polling.
    transfer->outcome = CURLE_FAILED_INIT;
  } else if (const CURLMsg* message = curl_multi_info_read(transfer->multi, &count)) {
    transfer->outcome = message->data.result;
  }
  return transfer->outcome.has_value();
}

bool HttpRequest::succeeded() const { return transfer->outcome == CURLE_OK; }

float HttpRequest::progress() const {
  curl_off_t size = 0;
  curl_easy_getinfo(transfer->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // Curl gives -1 while the size is unknown, which shows as no progress; 250 bytes of 1000 show as
  // 0.25.
  return size > 0 ? std::min(1.f, static_cast<float>(transfer->body.size()) / static_cast<float>(size)) : 0;
}

const std::string& HttpRequest::body() const { return transfer->body; }

Result<std::string> ReadTcpReply(const std::string& host, int port, NetworkLimits limits) {
  using std::chrono::steady_clock;
  // One deadline covers both connecting and reading, so time spent on the connection is taken from
  // the reading.
  const auto deadline = steady_clock::now() + limits.time;
  // Only the connection is curl's; the scheme is never spoken.
  const Easy easy = NewEasy(fmt::format("http://{}:{}", host, port), limits);
  curl_easy_setopt(easy.get(), CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
  if (const CURLcode status = curl_easy_perform(easy.get()); status != CURLE_OK)
    return Failure{curl_easy_strerror(status)};

  pollfd socket{.events = POLLIN};
  curl_easy_getinfo(easy.get(), CURLINFO_ACTIVESOCKET, &socket.fd);
  std::string reply;
  // A reply of exactly the limit gets one more pass, in which the peer's close can be seen.
  while (reply.size() <= limits.bytes) {
    // Rounded up, so that a last fraction of a millisecond still waits instead of counting as
    // none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0 || poll(&socket, 1, static_cast<int>(left)) <= 0) return Failure{"the peer took too long"};
    std::array<char, 512> buffer;
    size_t count = 0;
    const CURLcode status = curl_easy_recv(easy.get(), buffer.data(), buffer.size(), &count);
    // The socket can wake with nothing for curl to hand over yet; the next wait uses only the time
    // left.
    if (status == CURLE_AGAIN) continue;
    if (status != CURLE_OK) return Failure{curl_easy_strerror(status)};
    // No bytes without an error means that the peer has closed the connection, which is what ends
    // a reply.
    if (count == 0) return reply;
    reply.append(buffer.data(), count);
  }
  return Failure{"the reply is too long"};
}

}  // namespace tf
