#pragma once
// A PostgreSQL server of the test's own: a fresh data folder made by initdb, listening on
// 127.0.0.1 at a port from a range (the next one when taken), trusted local logins, stopped
// when it goes. As root the server runs as the postgres user, which it insists on.
#include <filesystem>
#include <memory>
#include <string>

namespace tf::test {

class PostgresServer {
 public:
  static constexpr int kFirstPort = 25400, kPorts = 400;

  // None, with the reason in `why`, when no server could be made.
  static std::unique_ptr<PostgresServer> start(const std::filesystem::path& folder, std::string& why);
  // The one server of this test process, made at the first call.
  static PostgresServer* shared(std::string& why);
  ~PostgresServer();

  int port() const { return port_; }
  // A new empty database, and the address the service takes for it.
  std::string createDatabase(const std::string& name);
  std::string address(const std::string& database) const;
  // One statement's first value on that database ("" when it has none).
  std::string query(const std::string& database, const std::string& sql);

 private:
  PostgresServer(std::filesystem::path folder, int port) : folder_(std::move(folder)), port_(port) {}
  std::filesystem::path folder_;
  int port_;
};

}  // namespace tf::test
