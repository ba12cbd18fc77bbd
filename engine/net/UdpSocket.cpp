/*
 * Wraps one IPv4 datagram socket whose descriptor and bound port are set and cleared together.
 * open() creates, configures and binds it; sendTo() and receive() then convert between host-order
 * endpoints and network-order socket addresses, and both return at once on a closed socket. Each
 * failure path of open() leaves the descriptor at -1, the one sign that nothing is open.
 */
#include "engine/net/UdpSocket.h"

#include "engine/log/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <utility>

namespace tf::net {
namespace {

sockaddr_in toSockaddr(const Endpoint& e) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(e.address);
  a.sin_port = htons(e.port);
  return a;
}

}  // namespace

UdpSocket::~UdpSocket() { close(); }

// The source is left with -1, so its destructor has nothing to close.
UdpSocket::UdpSocket(UdpSocket&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), localPort_(std::exchange(o.localPort_, 0)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& o) noexcept {
  // Without this check a self-move would close the very descriptor it is meant to keep.
  if (this != &o) {
    close();
    fd_ = std::exchange(o.fd_, -1);
    localPort_ = std::exchange(o.localPort_, 0);
  }
  return *this;
}

// Drops any earlier socket first, so a failed reopen leaves the object closed and not on its old
// port.
bool UdpSocket::open(Endpoint bindTo, Options options) {
  close();
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    log::error("UDP socket: cannot create ({})", std::strerror(errno));
    return false;
  }
  int one = 1;
  if (options.broadcast && ::setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0) {
    log::error("UDP socket: cannot enable broadcast ({})", std::strerror(errno));
    close();
    return false;
  }
  if (options.reuseAddress && ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) {
    log::error("UDP socket: cannot share the address ({})", std::strerror(errno));
    close();
    return false;
  }
  sockaddr_in a = toSockaddr(bindTo);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    log::error("UDP socket: cannot bind {} ({})", bindTo.text(), std::strerror(errno));
    close();
    return false;
  }
  // The structure is read back after the bind because a request for port 0 lets the kernel choose
  // the number.
  socklen_t len = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  localPort_ = ntohs(a.sin_port);
  return true;
}

// Can be called repeatedly: resetting to -1 keeps a later call from closing a number the system
// has since reused.
void UdpSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  localPort_ = 0;
}

bool UdpSocket::sendTo(const Endpoint& to, std::span<const std::uint8_t> data) {
  if (fd_ < 0) return false;
  sockaddr_in a = toSockaddr(to);
  ssize_t n = ::sendto(fd_, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
  if (n < 0) {
    // A full send buffer is a lost datagram, which UDP users expect; anything else is worth a line.
    if (errno != EAGAIN && errno != EWOULDBLOCK)
      log::warn("UDP socket: send to {} failed ({})", to.text(), std::strerror(errno));
    return false;
  }
  return static_cast<std::size_t>(n) == data.size();
}

std::optional<UdpSocket::Received> UdpSocket::receive(std::span<std::uint8_t> buffer) {
  if (fd_ < 0) return std::nullopt;
  // A pending error from an earlier send (ICMP port unreachable) comes out once; retry a few times.
  for (int attempt = 0; attempt < 8; ++attempt) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    // With MSG_TRUNC the kernel returns the datagram's full length: 1500 bytes arriving in a
    // 1024-byte buffer give n = 1500, so truncated is set and the reported size is 1024.
    ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&a), &len);
    if (n < 0) {
      if (errno == EINTR || errno == ECONNREFUSED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) log::warn("UDP socket: receive failed ({})", std::strerror(errno));
      return std::nullopt;
    }
    Endpoint from{ntohl(a.sin_addr.s_addr), ntohs(a.sin_port)};
    bool truncated = static_cast<std::size_t>(n) > buffer.size();
    return Received{truncated ? buffer.size() : static_cast<std::size_t>(n), truncated, from};
  }
  // Eight interrupted or refused reads in a row also come back empty, even if a datagram is still
  // waiting.
  return std::nullopt;
}

}  // namespace tf::net
