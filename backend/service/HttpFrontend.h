#pragma once
// The service on the wire: JSON over HTTP (HTTPS when given a certificate), each path one
// operation. Bodies over the size limit are refused unread; request lines are logged without
// bodies or headers, so no credential reaches the log.
#include <cstddef>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace tf::backend {

class AccountService;

class HttpFrontend {
 public:
  static constexpr std::size_t kMaxBody = 64 * 1024;

  // Empty certificate and key: plain HTTP.
  HttpFrontend(AccountService& service, const std::string& tlsCert, const std::string& tlsKey);
  ~HttpFrontend();

  // The port bound (the given one, or a free one for 0); -1 on failure.
  int bind(const std::string& host, int port);
  // Serves until stop() is called; false when serving failed.
  bool serve();
  void stop();

 private:
  void route();

  AccountService& service_;
  std::unique_ptr<httplib::Server> server_;
};

}  // namespace tf::backend
