// The account service on loopback: e-mail logins (bound by the password hash), user-data
// writes, and the latency of writes with fifty clients at once. Each benchmark runs against a
// real trailfang-backend process on a fresh SQLite file or, in its PostgreSQL rows, a fresh
// database on a PostgreSQL server of the bench's own.
#include "tests/TempFolder.h"
#include "tests/backend/BackendClient.h"
#include "tests/backend/BackendProcess.h"
#include "tests/backend/PostgresServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace tf::test {
namespace {

enum Storage { kSqlite, kPostgresql };

// The database of a store: a file, or a new database on the bench's PostgreSQL server.
std::string database(const std::filesystem::path& folder, const std::string& name, std::int64_t storage) {
  if (storage == kSqlite) return (folder / "accounts.db").string();
  std::string why;
  PostgresServer* server = PostgresServer::shared(why);
  if (!server) throw std::runtime_error(why);
  static int made = 0;
  return server->createDatabase("bench_" + name + std::to_string(++made));
}

const char* storageName(std::int64_t storage) { return storage == kSqlite ? "SQLite, full sync" : "PostgreSQL"; }

std::unique_ptr<BackendProcess> startBackend(const std::string& name, std::int64_t storage = kSqlite,
                                             std::vector<std::string> extra = {}) {
  auto folder = freshTempFolder("bench-" + name);
  std::vector<std::string> args{
      "--db",       database(folder, name, storage), "--listen",  "127.0.0.1:0", "--login-limit-account",
      "1000000000", "--login-limit-address",         "1000000000"};
  args.insert(args.end(), extra.begin(), extra.end());
  return std::make_unique<BackendProcess>(folder / "backend.log", args);
}

std::string guestTicket(BackendClient& client, const std::string& id) {
  return client.post("/v1/login/custom", {{"customId", "GUEST_HUNTER-bench-" + id + "-0000000000"}}).body["ticket"];
}

// At the default cost: two passes over 64 MiB (the library's interactive limits).
void EmailLogin(benchmark::State& state) {
  auto backend = startBackend("login");
  BackendClient client(backend->port());
  client.post("/v1/register", {{"displayName", "Bench"}, {"email", "bench@example.org"}, {"password", "secret1"}});
  for (auto _ : state) {
    auto a = client.post("/v1/login/email", {{"email", "bench@example.org"}, {"password", "secret1"}});
    if (a.status != 200) state.SkipWithError("login refused");
  }
  state.counters["logins/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel("argon2id ops 2, 64 MiB");
}
BENCHMARK(EmailLogin)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void UserDataWrite(benchmark::State& state) {
  auto backend = startBackend("write", state.range(0));
  BackendClient client(backend->port());
  auto ticket = guestTicket(client, "write");
  int n = 0;
  for (auto _ : state) {
    auto a = client.post("/v1/data/update", {{"data", {{"equip", "A" + std::to_string(++n) + "-W0-I506"}}}}, ticket);
    if (a.status != 200) state.SkipWithError("write refused");
  }
  state.counters["writes/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(storageName(state.range(0)));
}
BENCHMARK(UserDataWrite)
    ->ArgName("store")
    ->Arg(kSqlite)
    ->Arg(kPostgresql)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(2.0);

// Fifty clients, each on its own account, writing as fast as answers come back.
void FiftyClientsWriting(benchmark::State& state) {
  constexpr int kClients = 50, kWritesEach = 20;
  auto backend = startBackend("fifty", state.range(0));
  std::vector<std::string> tickets;
  {
    BackendClient setup(backend->port());
    for (int c = 0; c < kClients; ++c) tickets.push_back(guestTicket(setup, std::to_string(c)));
  }
  std::vector<double> latencies;
  for (auto _ : state) {
    std::vector<std::vector<double>> each(kClients);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c)
      threads.emplace_back([&, c] {
        BackendClient client(backend->port());
        for (int w = 0; w < kWritesEach; ++w) {
          auto start = std::chrono::steady_clock::now();
          client.post("/v1/data/update", {{"data", {{"map", "-1M" + std::to_string(w)}}}},
                      tickets[static_cast<std::size_t>(c)]);
          each[static_cast<std::size_t>(c)].push_back(
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
      });
    for (auto& t : threads) t.join();
    for (auto& e : each) latencies.insert(latencies.end(), e.begin(), e.end());
  }
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1))];
  };
  state.counters["p50 ms"] = at(0.5);
  state.counters["p99 ms"] = at(0.99);
  state.counters["writes/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kClients * kWritesEach, benchmark::Counter::kIsRate);
  state.SetLabel(storageName(state.range(0)));
}
BENCHMARK(FiftyClientsWriting)
    ->ArgName("store")
    ->Arg(kSqlite)
    ->Arg(kPostgresql)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace tf::test

BENCHMARK_MAIN();
