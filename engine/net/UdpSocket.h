#pragma once
// A non-blocking IPv4 UDP socket on plain POSIX sockets, for discovery and the link simulator.
// Errors are logged and returned as false / empty; the socket never blocks the frame.
#include "engine/net/Endpoint.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tf::net {

class UdpSocket {
 public:
  UdpSocket() = default;
  ~UdpSocket();
  UdpSocket(UdpSocket&& o) noexcept;
  UdpSocket& operator=(UdpSocket&& o) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  struct Options {
    bool broadcast = false;     // may send to broadcast addresses
    bool reuseAddress = false;  // several listeners on one port all get broadcasts
  };
  // Port 0 picks a free one; localPort() tells which.
  bool open(Endpoint bindTo, Options options);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  std::uint16_t localPort() const { return localPort_; }

  bool sendTo(const Endpoint& to, std::span<const std::uint8_t> data);

  struct Received {
    std::size_t size;  // bytes copied into the buffer
    bool truncated;    // the datagram was larger than the buffer
    Endpoint from;
  };
  // Empty when nothing is waiting.
  std::optional<Received> receive(std::span<std::uint8_t> buffer);

 private:
  int fd_ = -1;
  std::uint16_t localPort_ = 0;
};

}  // namespace tf::net
