#pragma once
// A plain HTTP client of the service for tests: one call, its status and JSON answer.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace tf::test {

struct Answer {
  int status = 0;  // 0: no answer at all
  nlohmann::json body;
  int error() const { return body.is_object() ? body.value("error", 0) : 0; }
};

class BackendClient {
 public:
  explicit BackendClient(int port);
  ~BackendClient();

  Answer post(const std::string& path, const nlohmann::json& body, const std::string& ticket = {});
  // The body sent as given: for bytes that are not JSON.
  Answer postRaw(const std::string& path, const std::string& body, const std::string& ticket = {});

 private:
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace tf::test
