/*
 * Wraps a libpq connection so that a statement either yields an owned PgResult or throws. Both
 * ways of running SQL first reopen a connection known to be broken, then pass the raw result
 * through one check.
 */
#include "backend/service/PgConnection.h"

#include <libpq-fe.h>

#include <vector>

namespace tf::backend {
namespace {
std::string field(const PGresult* r, int code) {
  const char* v = r ? PQresultErrorField(r, code) : nullptr;
  return v ? v : "";
}

// The result, or the server's refusal thrown.
PgResult checked(PGresult* r, PGconn* conn) {
  // libpq may return no result at all, for instance when out of memory; the message then comes
  // from the connection.
  const auto status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return PgResult(r);
  std::string why = r ? PQresultErrorMessage(r) : PQerrorMessage(conn);
  // The error copies its strings out of the result, so it must be built before PQclear frees them.
  PgError error("postgresql: " + why, field(r, PG_DIAG_SQLSTATE), field(r, PG_DIAG_CONSTRAINT_NAME));
  PQclear(r);
  throw error;
}
}  // namespace

PgConnection::PgConnection(const std::string& conninfo) : conn_(PQconnectdb(conninfo.c_str())) {
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
    // The destructor does not run when a constructor throws, so the connection is released here.
    PQfinish(conn_);
    conn_ = nullptr;
    // The address may hold a password: only the server's words go into the error.
    throw StoreError("postgresql: cannot connect: " + why);
  }
}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::ensureOpen() {
  if (PQstatus(conn_) == CONNECTION_OK) return;
  PQreset(conn_);
  if (PQstatus(conn_) != CONNECTION_OK) throw StoreError(std::string("postgresql: connection lost: ") + PQerrorMessage(conn_));
}

PgResult PgConnection::exec(std::string_view sql, std::initializer_list<std::string_view> params) {
  ensureOpen();
  // The pointers in values point into these strings, which must stay alive and unchanged until the
  // call returns.
  std::vector<std::string> owned(params.begin(), params.end());  // each value NUL-terminated
  std::vector<const char*> values;
  for (const std::string& p : owned) values.push_back(p.c_str());
  const std::string text(sql);
  return checked(
      PQexecParams(conn_, text.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
      conn_);
}

void PgConnection::script(const std::string& sql) {
  ensureOpen();
  // PQexec accepts several commands in one string, where PQexecParams takes only one.
  checked(PQexec(conn_, sql.c_str()), conn_);
}

}  // namespace tf::backend
