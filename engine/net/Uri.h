#pragma once
// "scheme://host[:port][/path]", the address form of the transport (enet://192.168.1.7:7777).
// parse() refuses anything else instead of guessing; port 0 means none was given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf::net {

struct Uri {
  std::string scheme;
  std::string host;
  std::uint16_t port = 0;
  std::string path;  // with its leading '/', or empty

  static std::optional<Uri> parse(std::string_view text);
  std::string text() const;
  Uri withHost(std::string_view newHost) const;
  bool operator==(const Uri&) const = default;
};

}  // namespace tf::net
