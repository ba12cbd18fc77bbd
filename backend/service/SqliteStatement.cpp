/*
 * Wraps the SQLite C calls so that failures become StoreError with the connection's own message. A
 * caller binds from index 1, then either steps and reads columns from index 0, or executes and
 * ignores rows. Running again needs a reset first.
 */
#include "backend/service/SqliteStatement.h"

#include "backend/service/Store.h"

#include <sqlite3.h>

namespace tf::backend {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
    throw StoreError(std::string("sqlite prepare: ") + sqlite3_errmsg(db_));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may point at a temporary.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    throw StoreError(std::string("sqlite bind: ") + sqlite3_errmsg(db_));
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK)
    throw StoreError(std::string("sqlite bind: ") + sqlite3_errmsg(db_));
  return *this;
}

bool SqliteStatement::step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw StoreError(std::string("sqlite step: ") + sqlite3_errmsg(db_));
}

bool SqliteStatement::execute() {
  int rc;
  while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
  }
  if (rc == SQLITE_DONE) return true;
  // The low byte is the primary code: a unique violation reported as 2067 masks to 19,
  // SQLITE_CONSTRAINT.
  if ((rc & 0xff) == SQLITE_CONSTRAINT) return false;
  throw StoreError(std::string("sqlite step: ") + sqlite3_errmsg(db_));
}

void SqliteStatement::reset() {
  // sqlite3_reset keeps the bound values, hence the separate clearing.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

// NULL reads as an empty string. The text is fetched before its byte count because the fetch may
// convert the value.
std::string SqliteStatement::text(int column) const {
  auto* p = sqlite3_column_text(stmt_, column);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

}  // namespace tf::backend
