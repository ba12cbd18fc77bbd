#pragma once
// The command line of trailfang-backend.
#include "backend/service/AccountService.h"

#include <optional>
#include <string>
#include <vector>

namespace tf::backend {

struct BackendOptions {
  std::string db = "trailfang-backend.db";  // a file, or a postgresql:// address
  std::string host = "127.0.0.1";
  int port = 8190;
  std::string tlsCert, tlsKey;
  unsigned long long argonOps = 0;  // 0: the library's interactive limits
  std::size_t argonMemKiB = 0;
  ServiceLimits limits;

  // Nothing and a message on stderr when the line is wrong.
  static std::optional<BackendOptions> parse(const std::vector<std::string>& args);
  // Loopback addresses may go without TLS; any other needs it.
  bool loopback() const;
};

}  // namespace tf::backend
