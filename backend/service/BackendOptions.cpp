/*
 * Turns the command line into a BackendOptions in one pass, starting from the defaults in the
 * struct. An option takes the next argument as its value, and the number and address helpers
 * refuse text they cannot read completely. The first bad argument ends the parse with a message
 * and no options. The certificate and key are compared only after the loop, so their order on the
 * line does not matter.
 */
#include "backend/service/BackendOptions.h"

#include <charconv>
#include <cstdio>

namespace tf::backend {
namespace {

// The whole text must be consumed, so "900" passes while "900s", "" and a number too large for T
// fail. With an unsigned T a leading minus fails too.
template <class T> bool number(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool listenAddress(const std::string& text, std::string& host, int& port) {
  // The last colon splits host from port, since an IPv6 host has colons of its own: "[::1]:8190"
  // gives "[::1]" and 8190, and the brackets are then dropped. ":8190" is refused for its empty
  // host.
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  return number(text.substr(colon + 1), port) && port >= 0 && port <= 65535;
}

constexpr const char* kUsage =
    "usage: trailfang-backend [--db FILE|postgresql://...] [--listen HOST:PORT] [--tls-cert PEM --tls-key PEM]\n"
    "                         [--ticket-lifetime SECONDS] [--argon2 OPS:MEMKIB]\n"
    "                         [--login-limit-account N] [--login-limit-address N] [--login-window SECONDS]\n";

}  // namespace

std::optional<BackendOptions> BackendOptions::parse(const std::vector<std::string>& args) {
  BackendOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto& a = args[i];
    // Steps i past the value it hands out. For an option that ends the line it gives null, so the
    // chain falls through to the last else and the option is reported as bad.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    const std::string* v = nullptr;
    long long seconds = 0;
    bool good = true;
    if (a == "--db" && (v = value()))
      o.db = *v;
    else if (a == "--listen" && (v = value()))
      good = listenAddress(*v, o.host, o.port);
    else if (a == "--tls-cert" && (v = value()))
      o.tlsCert = *v;
    else if (a == "--tls-key" && (v = value()))
      o.tlsKey = *v;
    else if (a == "--ticket-lifetime" && (v = value()))
      good = number(*v, seconds) && seconds > 0, o.limits.ticketLifetime = std::chrono::seconds(seconds);
    else if (a == "--argon2" && (v = value())) {
      // "3:65536" reads as 3 passes and 65536 KiB. Both parts must be above zero, because 0 is the
      // struct's mark for the library's own limits.
      auto colon = v->find(':');
      good = colon != std::string::npos && number(v->substr(0, colon), o.argonOps) &&
             number(v->substr(colon + 1), o.argonMemKiB) && o.argonOps > 0 && o.argonMemKiB > 0;
    } else if (a == "--login-limit-account" && (v = value()))
      good = number(*v, o.limits.loginsPerAccount) && o.limits.loginsPerAccount > 0;
    else if (a == "--login-limit-address" && (v = value()))
      good = number(*v, o.limits.loginsPerAddress) && o.limits.loginsPerAddress > 0;
    else if (a == "--login-window" && (v = value()))
      good = number(*v, seconds) && seconds > 0, o.limits.loginWindow = std::chrono::seconds(seconds);
    else
      good = false;
    if (!good) {
      std::fprintf(stderr, "trailfang-backend: bad argument %s\n%s", a.c_str(), kUsage);
      return std::nullopt;
    }
  }
  if (o.tlsCert.empty() != o.tlsKey.empty()) {
    std::fprintf(stderr, "trailfang-backend: --tls-cert and --tls-key go together\n");
    return std::nullopt;
  }
  return o;
}

bool BackendOptions::loopback() const { return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0; }

}  // namespace tf::backend
