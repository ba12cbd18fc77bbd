#pragma once
// One connection to PostgreSQL. Statements go with their values as separate parameters (the
// extended protocol), never spliced into the text. A failure throws a PgError carrying the
// server's SQLSTATE and the constraint that refused it, if any; a connection that broke is
// opened again before its next statement.
#include "backend/service/PgResult.h"
#include "backend/service/Store.h"

#include <initializer_list>
#include <string>
#include <string_view>

struct pg_conn;

namespace tf::backend {

struct PgError : StoreError {
  PgError(const std::string& what, std::string state, std::string constraint)
      : StoreError(what), sqlState(std::move(state)), constraint(std::move(constraint)) {}
  bool uniqueViolation() const { return sqlState == "23505"; }
  std::string sqlState, constraint;
};

class PgConnection {
 public:
  explicit PgConnection(const std::string& conninfo);
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  PgResult exec(std::string_view sql, std::initializer_list<std::string_view> params = {});
  // A statement of several commands and no values (the schema's steps).
  void script(const std::string& sql);

 private:
  void ensureOpen();
  pg_conn* conn_ = nullptr;
};

}  // namespace tf::backend
