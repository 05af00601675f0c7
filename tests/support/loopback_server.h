/*
 * Plays an HTTP server for one client. The constructor listens on a loopback port and starts a
 * thread that sends the fixed reply without first reading the request, then collects what the
 * client sends. Request waits for that thread, so it returns only once the client has closed its
 * side.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>
#include <thread>

#include "platform/descriptor.h"

namespace tf {

/// Serves one connection on loopback: sends the reply, closes its side unless it stalls, and reads to the end.
class Server {
 public:
  explicit Server(std::string reply, bool stalls = false) {
    // Keeps clients that honour this variable from going through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener.get(), 1);
    // No port was asked for, so the system chose one, which is read back here.
    getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    thread = std::jthread([this, reply = std::move(reply), stalls] {
      const Descriptor peer(accept(listener.get(), nullptr, nullptr));
      send(peer.get(), reply.data(), reply.size(), MSG_NOSIGNAL);
      if (!stalls) shutdown(peer.get(), SHUT_WR);
      for (char byte = 0; read(peer.get(), &byte, 1) == 1;) received += byte;
    });
  }
  // Wakes a thread still waiting in accept, so that its join can finish.
  ~Server() { shutdown(listener.get(), SHUT_RDWR); }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port); }
  const std::string& Request() {
    // Call this once, since a thread cannot be joined twice.
    thread.join();
    return received;
  }

  int port = 0;

 private:
  Descriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
  std::string received;
  // Declared last, so it is joined before the members it uses are destroyed.
  std::jthread thread;
};

inline std::string Http(std::string_view status, std::string_view body) {
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(), body);
}

}  // namespace tf
