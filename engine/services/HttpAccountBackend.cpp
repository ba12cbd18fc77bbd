/*
 * Turns each account request into a JSON POST that a single worker thread sends, and runs the
 * caller's callback later from the engine's input hook. A public method builds the body and a
 * finish callback, call() queues both as a job, work() sends it and queues the bound answer, and
 * deliver() runs what has been queued. mutex_ guards the two queues, the ticket and the flags; it
 * is released during network traffic and while callbacks run. Callbacks check the fields they need
 * in the answer and report broken() when one is absent or has the wrong type.
 */
#include "engine/services/HttpAccountBackend.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <regex>

namespace tf {
namespace {

using nlohmann::json;

struct Address {
  std::string scheme, host;
  int port = 0;
};

std::optional<Address> address(const std::string& url) {
  static const std::regex form(R"(^(https?)://([A-Za-z0-9.\-]+|\[[0-9A-Fa-f:]+\])(?::([0-9]{1,5}))?/?$)");
  std::smatch m;
  if (!std::regex_match(url, m, form)) return std::nullopt;
  Address a{m[1], m[2], m[3].matched ? std::stoi(m[3]) : (m[1] == "https" ? 443 : 80)};
  // The brackets are stripped so that loopback() can compare an IPv6 host with plain "::1".
  if (a.host.front() == '[') a.host = a.host.substr(1, a.host.size() - 2);
  return a;
}

bool loopback(const std::string& host) { return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0; }

DateTime fromUnixMillis(std::int64_t millis) {
  static const DateTime epoch = *DateTime::fromParts(1970, 1, 1);
  // A tick is 100 ns, so one millisecond is 10,000 ticks: 1500 ms lands 15,000,000 ticks after the
  // epoch.
  return DateTime::fromTicks(epoch.ticks() + millis * 10'000);
}

// The answer's JSON, or nothing when it is not an object (a broken answer counts as a failure).
std::optional<json> object(const std::string& body) {
  // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing
  // through the worker thread or a callback.
  auto j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// Code 0 marks a failure without an error number from the backend, as in send() and for a refused
// address.
BackendFailure broken() { return {0, "the backend's answer does not read"}; }

}  // namespace

std::string HttpAccountBackend::refusal(const std::string& url) {
  if (url.empty()) return "no backend service";
  auto a = address(url);
  if (!a) return "the backend address is not http(s)://HOST[:PORT]";
  if (a->scheme == "http" && !loopback(a->host)) return "plain HTTP is refused to a backend that is not loopback";
  return {};
}

// url_ is declared before refusal_, so refusal() reads the stored address and not the moved-from
// parameter.
HttpAccountBackend::HttpAccountBackend(Engine& engine, std::string url)
    : engine_(engine), url_(std::move(url)), refusal_(refusal(url_)) {
  // The hook is added even when the address is refused, because call() then queues failures that
  // deliver() has to hand out.
  hook_ = engine_.addHook(Engine::Phase::Input, [this] { deliver(); });
  if (refusal_.empty()) worker_ = std::thread([this] { work(); });
}

HttpAccountBackend::~HttpAccountBackend() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot test the flag, miss the change and then sleep
    // through the notification.
    stopping_ = true;
  }
  wake_.notify_all();
  // work() returns only once its queue is empty, so this waits for the queued jobs to be sent.
  // Their answers are not delivered from here, and callbacks still in answers_ are dropped with
  // it.
  if (worker_.joinable()) worker_.join();
  engine_.removeHook(hook_);
}

bool HttpAccountBackend::loggedIn() const {
  std::lock_guard lock(mutex_);
  return !ticket_.empty();
}

void HttpAccountBackend::call(std::string path, std::string body, Access access, Finish finish) {
  std::lock_guard lock(mutex_);
  if (!refusal_.empty()) {
    // A refused call fails through the same queue as a sent one, so its callback runs from
    // deliver() and not inside the caller's own call.
    answers_.push_back([finish, failure = BackendFailure{0, refusal_}] { finish({false, {}, failure}); });
    return;
  }
  jobs_.push_back({std::move(path), std::move(body), access, std::move(finish)});
  wake_.notify_one();
}

void HttpAccountBackend::work() {
  for (;;) {
    Job job;
    std::string ticket;
    {
      std::unique_lock lock(mutex_);
      // The predicate covers spurious wake-ups and jobs queued before the worker got here.
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Reached with no jobs only when stopping; with jobs left, a stopping worker carries on and
      // sends them.
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      // Raised under the same lock that takes the job, so waiting() cannot see an empty queue
      // while a call is about to go out.
      sending_ = true;
      // The ticket is read when the job is sent, not when it was queued, and copied because send()
      // runs without the lock.
      ticket = job.access == Access::Ticket ? ticket_ : std::string();
    }
    // The lock is not held here, so call(), waiting() and deliver() do not block for the length of
    // a request.
    auto outcome = send(job.path, job.body, ticket);
    std::lock_guard lock(mutex_);
    // The session is taken here, so a call queued right after a login already carries it.
    if (job.access == Access::Login && outcome.ok)
      if (auto j = object(outcome.body); j && j->contains("ticket") && (*j)["ticket"].is_string())
        ticket_ = (*j)["ticket"];
    // The answer is queued before the lock is released with sending_ cleared, so once waiting()
    // turns false the answers are ready for deliver(), though their callbacks may not have run
    // yet.
    answers_.push_back([finish = std::move(job.finish), outcome = std::move(outcome)] { finish(outcome); });
    sending_ = false;
  }
}

bool HttpAccountBackend::waiting() const {
  std::lock_guard lock(mutex_);
  return sending_ || !jobs_.empty();
}

HttpAccountBackend::Outcome HttpAccountBackend::send(const std::string& path, const std::string& body,
                                                     const std::string& ticket) {
  // A client made for each call shares nothing with other threads, which is what lets this run
  // unlocked.
  httplib::Client client(url_);
  // The arguments are seconds and microseconds. The destructor joins the worker, so longer
  // timeouts also mean a longer wait on quitting.
  client.set_connection_timeout(3, 0);
  client.set_read_timeout(10, 0);
  client.set_write_timeout(10, 0);
  client.set_tcp_nodelay(true);
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  auto res = client.Post(path.c_str(), headers, body, "application/json");
  // An empty result means that no HTTP response came at all, such as a refused connection or a
  // timeout.
  if (!res) return {false, {}, {0, "no answer: " + httplib::to_string(res.error())}};
  // Only status 200 counts as success; another 2xx status would be reported as a failure.
  if (res->status == 200) return {true, res->body, {}};
  auto j = object(res->body);
  BackendFailure failure{j ? j->value("error", 0) : 0, j ? j->value("message", std::string()) : std::string()};
  // Without an error number the status is the message: a 502 with an HTML body gives {0, "HTTP
  // status 502"}.
  if (failure.code == 0) failure.message = "HTTP status " + std::to_string(res->status);
  return {false, {}, failure};
}

void HttpAccountBackend::deliver() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping the queue out lets callbacks run unlocked. They may call back into this class,
    // which would deadlock on the mutex otherwise, and answers queued meanwhile wait for the next
    // deliver().
    ready.swap(answers_);
  }
  for (auto& answer : ready) answer();
}

void HttpAccountBackend::loginWithCustomId(const std::string& customId, LoggedIn done, Failed failed) {
  call("/v1/login/custom", json{{"customId", customId}}.dump(), Access::Login, [done, failed](const Outcome& o) {
    auto j = o.ok ? object(o.body) : std::nullopt;
    if (!o.ok) return failed(o.failure);
    // Indexing a missing key of a non-const object adds a null, so this one type test covers both
    // an absent and a mistyped field.
    if (!j || !(*j)["accountId"].is_string()) return failed(broken());
    done({(*j)["accountId"], {}, {}});
  });
}

void HttpAccountBackend::loginWithEmail(const std::string& email, const std::string& password, LoggedIn done,
                                        Failed failed) {
  call("/v1/login/email", json{{"email", email}, {"password", password}}.dump(), Access::Login,
       [done, failed](const Outcome& o) {
         if (!o.ok) return failed(o.failure);
         auto j = object(o.body);
         if (!j || !(*j)["accountId"].is_string() || !(*j)["displayName"].is_string() || !(*j)["data"].is_object())
           return failed(broken());
         BackendLogin login{(*j)["accountId"], (*j)["displayName"], {}};
         // Values that are not strings are skipped without failing the login.
         for (const auto& [key, value] : (*j)["data"].items())
           if (value.is_string()) login.data.emplace(key, value.get<std::string>());
         done(login);
       });
}

void HttpAccountBackend::registerUser(const std::string& displayName, const std::string& email,
                                      const std::string& password, LoggedIn done, Failed failed) {
  call("/v1/register", json{{"displayName", displayName}, {"email", email}, {"password", password}}.dump(),
       Access::Login, [done, failed, displayName](const Outcome& o) {
         if (!o.ok) return failed(o.failure);
         auto j = object(o.body);
         if (!j || !(*j)["accountId"].is_string()) return failed(broken());
         // The display name is the one that was sent, since the answer is only asked for the
         // account id.
         done({(*j)["accountId"], displayName, {}});
       });
}

void HttpAccountBackend::linkCustomId(const std::string& customId, std::function<void()> done, Failed failed) {
  // Success rests on the status alone; the body of the answer is not read.
  call("/v1/link/custom", json{{"customId", customId}}.dump(), Access::Ticket,
       [done, failed](const Outcome& o) { o.ok ? done() : failed(o.failure); });
}

void HttpAccountBackend::getUserData(std::function<void(const UserData&)> done, Failed failed) {
  call("/v1/data/get", "{}", Access::Ticket, [done, failed](const Outcome& o) {
    if (!o.ok) return failed(o.failure);
    auto j = object(o.body);
    if (!j || !(*j)["data"].is_object()) return failed(broken());
    UserData data;
    for (const auto& [key, value] : (*j)["data"].items())
      if (value.is_string()) data.emplace(key, value.get<std::string>());
    done(data);
  });
}

void HttpAccountBackend::updateUserData(const UserData& entries, std::function<void()> done, Failed failed) {
  call("/v1/data/update", json{{"data", entries}}.dump(), Access::Ticket,
       [done, failed](const Outcome& o) { o.ok ? done() : failed(o.failure); });
}

void HttpAccountBackend::getServerTime(std::function<void(DateTime)> done, Failed failed) {
  call("/v1/time", "{}", Access::Ticket, [done, failed](const Outcome& o) {
    if (!o.ok) return failed(o.failure);
    auto j = object(o.body);
    // A number written with a fraction or an exponent is not an integer to the parser and is
    // refused.
    if (!j || !(*j)["unixMillis"].is_number_integer()) return failed(broken());
    done(fromUnixMillis((*j)["unixMillis"].get<std::int64_t>()));
  });
}

}  // namespace tf
