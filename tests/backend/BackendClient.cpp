/*
 * Posts JSON to the service on the local machine over a kept-alive connection and turns each reply
 * into an Answer; post serializes its body and leaves the sending to postRaw.
 */
#include "tests/backend/BackendClient.h"

#include <httplib.h>

namespace tf::test {

BackendClient::BackendClient(int port) : client_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
  client_->set_connection_timeout(5, 0);
  client_->set_read_timeout(20, 0);
  client_->set_keep_alive(true);
  client_->set_tcp_nodelay(true);
}

BackendClient::~BackendClient() = default;

Answer BackendClient::post(const std::string& path, const nlohmann::json& body, const std::string& ticket) {
  return postRaw(path, body.dump(), ticket);
}

Answer BackendClient::postRaw(const std::string& path, const std::string& body, const std::string& ticket) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  auto res = client_->Post(path.c_str(), headers, body, "application/json");
  // Without any HTTP reply, as after a kill or a timeout, the caller gets a default Answer.
  if (!res) return {};
  return {res->status, nlohmann::json::parse(res->body, nullptr, false)};
}

}  // namespace tf::test
