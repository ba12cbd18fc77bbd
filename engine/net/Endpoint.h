#pragma once
// An IPv4 address and UDP port, as seen on the wire. No name lookups: text must be dotted.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf::net {

struct Endpoint {
  std::uint32_t address = 0;  // host byte order; 0 = any
  std::uint16_t port = 0;

  static std::optional<Endpoint> parse(std::string_view dottedAddress, std::uint16_t port);
  std::string addressText() const;  // "192.168.1.7"
  std::string text() const;         // "192.168.1.7:7777"
  bool operator==(const Endpoint&) const = default;
};

}  // namespace tf::net
