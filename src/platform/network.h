#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace tf {

/// What a peer is allowed before the exchange counts as failed.
struct NetworkLimits {
  std::chrono::milliseconds time;
  size_t bytes;
};

/// Field names and values.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// One request that never blocks: it moves on whenever it is polled. It speaks http, https and file, and follows
/// redirects to http and https alone.
class HttpRequest {
 public:
  /// A GET, or with a form a POST.
  HttpRequest(const std::string& url, NetworkLimits limits, const WebForm* form = nullptr);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  /// True once it is over.
  bool Poll();
  /// Over, with a whole body and a status below 400.
  bool succeeded() const;
  /// From 0 to 1; 0 while the size is unknown.
  float progress() const;
  const std::string& body() const;

 private:
  struct Transfer;

  std::unique_ptr<Transfer> transfer;
};

/// Connects and reads until the peer closes. It blocks, for no longer than the limit.
Result<std::string> ReadTcpReply(const std::string& host, int port, NetworkLimits limits);

}  // namespace tf
