/*
 * Maps each HTTP path to one AccountService operation and writes its Reply back as JSON. The
 * constructor picks a plain or TLS server, sets its limits and registers the routes; after that
 * the caller must bind before it serves. A request passes through one shared wrapper that parses
 * the body, extracts the ticket, runs the operation, sends the answer and logs a line. Exceptions
 * and the library's own refusals go through two further handlers, which answer in the same Reply
 * form.
 */
#include "backend/service/HttpFrontend.h"

#include "backend/service/AccountService.h"
#include "engine/log/Log.h"

#include <httplib.h>

#include <chrono>
#include <functional>

namespace tf::backend {
namespace {

using nlohmann::json;
using Operation = std::function<Reply(const json& body, const std::string& ticket, const std::string& address)>;

// Enough workers that fifty clients holding connections open are all served at once.
constexpr std::size_t kWorkers = 64;

// A missing header or another scheme gives an empty ticket instead of an error here; judging the
// ticket is left to the operation. The prefix match is case-sensitive.
std::string bearer(const httplib::Request& req) {
  auto header = req.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.rfind(kPrefix, 0) != 0) return {};
  return header.substr(kPrefix.size());
}

void send(httplib::Response& res, const Reply& reply) {
  res.status = reply.status;
  // The replace handler puts U+FFFD in place of invalid UTF-8. The default handler would throw
  // while the answer is being written.
  res.set_content(reply.body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

}  // namespace

HttpFrontend::HttpFrontend(AccountService& service, const std::string& tlsCert, const std::string& tlsKey)
    : service_(service) {
  if (tlsCert.empty())
    server_ = std::make_unique<httplib::Server>();
  else
    server_ = std::make_unique<httplib::SSLServer>(tlsCert.c_str(), tlsKey.c_str());
  // The server takes ownership of the pool this returns, which is why a bare new is right here.
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server_->set_payload_max_length(kMaxBody);
  // Small answers on kept-alive connections: without this each one waits out a delayed ack.
  server_->set_tcp_nodelay(true);
  // Timeouts are in seconds. A worker stays with its connection between requests, so the
  // keep-alive limit also bounds how long an idle client can occupy one of the workers.
  server_->set_read_timeout(10, 0);
  server_->set_write_timeout(10, 0);
  server_->set_keep_alive_timeout(30);
  route();
}

HttpFrontend::~HttpFrontend() = default;

void HttpFrontend::route() {
  auto handle = [this](const char* path, Operation op) {
    // The handler outlives this call, so op and path are captured by value; path is a bare pointer
    // and must stay a string literal.
    server_->Post(path, [op, path](const httplib::Request& req, httplib::Response& res) {
      auto started = std::chrono::steady_clock::now();
      // With exceptions turned off, malformed JSON comes back as a discarded value. Arrays and
      // bare values parse but are refused below, so operations can rely on having an object.
      auto body = json::parse(req.body, nullptr, false);
      Reply reply;
      if (body.is_discarded() || !body.is_object())
        reply = Reply::error(400, ErrorCode::InvalidRequest, "the body must be a JSON object");
      else
        reply = op(body, bearer(req), req.remote_addr);
      send(res, reply);
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
      // The error code is looked up only when the status is not 200. A body that is no object logs
      // as "POST /v1/register 400 error 1000 0 ms".
      log::info("POST {} {} {}{} ms", path, reply.status,
                reply.status == 200 ? "" : "error " + std::to_string(reply.body.value("error", 0)) + " ", ms.count());
    });
  };
  handle("/v1/login/custom",
         [this](const json& b, const std::string&, const std::string&) { return service_.loginWithCustomId(b); });
  handle("/v1/login/email", [this](const json& b, const std::string&, const std::string& address) {
    return service_.loginWithEmail(b, address);
  });
  handle("/v1/register",
         [this](const json& b, const std::string&, const std::string&) { return service_.registerUser(b); });
  handle("/v1/link/custom", [this](const json& b, const std::string& ticket, const std::string&) {
    return service_.linkCustomId(ticket, b);
  });
  handle("/v1/data/get", [this](const json& b, const std::string& ticket, const std::string&) {
    return service_.getUserData(ticket, b);
  });
  handle("/v1/data/update", [this](const json& b, const std::string& ticket, const std::string&) {
    return service_.updateUserData(ticket, b);
  });
  handle("/v1/time",
         [this](const json&, const std::string& ticket, const std::string&) { return service_.serverTime(ticket); });

  // Catches what an operation throws, such as a StoreError. The reason goes to the log only; the
  // client gets a general answer and may try again.
  server_->set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr e) {
    std::string why = "unknown";
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      why = ex.what();
    } catch (...) {
    }
    log::error("{} {} failed: {}", req.method, req.path, why);
    send(res, Reply::error(500, ErrorCode::ServiceFailure, "the service failed; try again"));
  });
  // The library calls this for error statuses in general, including those an operation chose. Such
  // answers already have a body and must pass unchanged; only the library's own empty refusals are
  // filled in.
  server_->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 413)
      send(res, Reply::error(413, ErrorCode::BodyTooLarge, "the body is over 64 KiB"));
    else if (res.status == 404 || res.status == 405)
      send(res, Reply::error(res.status, ErrorCode::UnknownOperation, "no such operation"));
    else
      return;
    log::warn("{} {} {}", req.method, req.path, res.status);
  });
}

int HttpFrontend::bind(const std::string& host, int port) {
  // A certificate or key that failed to load shows up only here, since the constructor does not
  // report it.
  if (!server_->is_valid()) {
    log::error("the TLS certificate or key cannot be read");
    return -1;
  }
  if (port == 0) return server_->bind_to_any_port(host.c_str());
  return server_->bind_to_port(host.c_str(), port) ? port : -1;
}

// Blocks the calling thread until the server stops, so stop() has to come from another one.
bool HttpFrontend::serve() { return server_->listen_after_bind(); }

void HttpFrontend::stop() { server_->stop(); }

}  // namespace tf::backend
