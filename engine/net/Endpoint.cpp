/*
 * Converts between dotted IPv4 text and a host-order address.
 */
#include "engine/net/Endpoint.h"

#include <arpa/inet.h>
#include <fmt/core.h>

namespace tf::net {

std::optional<Endpoint> Endpoint::parse(std::string_view dottedAddress, std::uint16_t port) {
  // inet_pton needs a terminating zero, which a string_view does not promise.
  std::string text(dottedAddress);
  in_addr a{};
  if (inet_pton(AF_INET, text.c_str(), &a) != 1) return std::nullopt;
  return Endpoint{ntohl(a.s_addr), port};
}

std::string Endpoint::addressText() const {
  // Highest byte first: 0x7F000001 gives 127.0.0.1.
  return fmt::format("{}.{}.{}.{}", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
}

std::string Endpoint::text() const { return fmt::format("{}:{}", addressText(), port); }

}  // namespace tf::net
