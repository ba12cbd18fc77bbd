/*
 * Makes and runs a throwaway PostgreSQL server through the shell, using initdb and pg_ctl, and
 * talks to it with libpq. start() finds the programs, creates the data folder and tries ports
 * until the server comes up; shared() keeps one such server for the process, and createDatabase()
 * gives callers separate databases on it. Failures to start come back as a null pointer with a
 * reason, while failures of a query are thrown. The destructor stops the server and then deletes
 * its folder.
 */
#include "tests/backend/PostgresServer.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tf::test {
namespace {

// Debian keeps the server's programs off the PATH, in one folder per major version; the newest
// is taken. Elsewhere they are on the PATH.
std::filesystem::path binaries() {
  std::filesystem::path best;
  int newest = -1;
  std::error_code ec;
  // With the error code, a missing folder gives an empty loop instead of an exception, and the
  // search goes on to the PATH.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
    const std::string name = entry.path().filename().string();
    char* end = nullptr;
    const long version = std::strtol(name.c_str(), &end, 10);
    // Only names that are a whole number count, compared as numbers: 16 beats 9, and a name such
    // as 16-old is skipped.
    if (end == name.c_str() || *end != '\0' || version <= newest) continue;
    if (!std::filesystem::exists(entry.path() / "bin" / "initdb", ec)) continue;
    newest = static_cast<int>(version);
    best = entry.path() / "bin";
  }
  if (!best.empty()) return best;
  if (const char* path = std::getenv("PATH")) {
    std::string dirs = path;
    for (std::size_t start = 0; start <= dirs.size();) {
      // The last entry has no colon after it, so find() gives npos and min() cuts it to the
      // length. For "/a:/b" the entries are 0 to 2 and 3 to 5; start then becomes 6, past the
      // length of 5, and the loop ends.
      const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
      const std::filesystem::path dir = dirs.substr(start, colon - start);
      if (!dir.empty() && std::filesystem::exists(dir / "initdb", ec) && std::filesystem::exists(dir / "pg_ctl", ec))
        return dir;
      start = colon + 1;
    }
  }
  return {};
}

// The server refuses to run as root; it runs as its own user then.
std::string asServerUser() { return ::geteuid() == 0 ? "runuser -u postgres -- " : ""; }

// The command goes through the shell, which the redirections and quotes in the callers need; true
// only for exit status 0.
bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string tail(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  const std::string all = s.str();
  // Keeps the last 2000 bytes, where the reason for a failure usually stands.
  return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

}  // namespace

std::unique_ptr<PostgresServer> PostgresServer::start(const std::filesystem::path& folder, std::string& why) {
  const auto bin = binaries();
  if (bin.empty()) {
    why = "no PostgreSQL server installed (./x setup installs it)";
    return nullptr;
  }
  const auto data = folder / "data", made = folder / "initdb.log", log = folder / "server.log";
  std::filesystem::create_directories(folder);
  // initdb runs as the postgres user when the test is root, so that user must own the folder it
  // writes to.
  if (::geteuid() == 0 && !run("chown postgres " + folder.string())) {
    why = "cannot hand " + folder.string() + " to the postgres user";
    return nullptr;
  }
  if (!run(asServerUser() + (bin / "initdb").string() + " -D " + data.string() +
           " -U trailfang -A trust -E UTF8 --no-sync >" + made.string() + " 2>&1")) {
    why = "initdb failed: " + tail(made);
    return nullptr;
  }
  // A port of the range from this process's place in it, so parallel test processes rarely meet.
  const int offset = static_cast<int>(::getpid()) % kPorts;
  // Twenty tries in steps of 37, which shares no factor with 400, so no port comes twice. Process
  // 1234 has offset 34 and tries 25434, 25471, 25508 and so on, wrapping round at the end of the
  // range.
  for (int i = 0; i < 20; ++i) {
    const int port = kFirstPort + (offset + i * 37) % kPorts;
    // The socket goes into the test's own folder instead of the system's, and -F turns fsync off,
    // as this data need not survive a crash.
    const std::string options = "-p " + std::to_string(port) + " -h 127.0.0.1 -k " + folder.string() + " -F";
    // With -w, pg_ctl returns only when the server is ready or 30 seconds have passed, so success
    // means it can be used at once. Any failure, not just a taken port, moves on to the next one.
    if (run(asServerUser() + (bin / "pg_ctl").string() + " -D " + data.string() + " -o '" + options + "' -l " +
            log.string() + " -w -t 30 start >/dev/null 2>&1"))
      return std::unique_ptr<PostgresServer>(new PostgresServer(folder, port));
  }
  why = "the server did not start: " + tail(log);
  return nullptr;
}

PostgresServer* PostgresServer::shared(std::string& why) {
  static std::string reason;
  // Initialised once per process, even when start() fails: later calls get the same null pointer
  // and the stored reason without another attempt.
  static std::unique_ptr<PostgresServer> server =
      start(std::filesystem::temp_directory_path() / ("tf-postgres-" + std::to_string(::getpid())), reason);
  why = reason;
  return server.get();
}

PostgresServer::~PostgresServer() {
  // The server must be down before its folder is removed. Immediate mode skips the orderly
  // shutdown, which costs nothing for data about to be deleted.
  run(asServerUser() + (binaries() / "pg_ctl").string() + " -D " + (folder_ / "data").string() +
      " -m immediate -w stop >/dev/null 2>&1");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string PostgresServer::address(const std::string& database) const {
  return "postgresql://trailfang@127.0.0.1:" + std::to_string(port_) + "/" + database;
}

std::string PostgresServer::query(const std::string& database, const std::string& sql) {
  PGconn* c = PQconnectdb(address(database).c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    std::string why = PQerrorMessage(c);
    PQfinish(c);
    throw std::runtime_error("cannot reach the test database: " + why);
  }
  PGresult* r = PQexec(c, sql.c_str());
  const auto status = PQresultStatus(r);
  // The value and the error text are copied into strings because libpq's pointers die with
  // PQclear. A null first value also comes back as "".
  std::string value = status == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
  std::string error = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(r);
  PQclear(r);
  PQfinish(c);
  if (!error.empty()) throw std::runtime_error(error);
  return value;
}

std::string PostgresServer::createDatabase(const std::string& name) {
  // CREATE DATABASE has to be sent from an existing database, and initdb always makes "postgres".
  // The name goes in unquoted, so it must be a plain lower-case identifier: PostgreSQL folds
  // capitals, but the address would keep them.
  query("postgres", "CREATE DATABASE " + name);
  return address(name);
}

}  // namespace tf::test
