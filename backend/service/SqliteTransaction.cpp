/*
 * Ties BEGIN and ROLLBACK to an object's lifetime, so an early return or exception can't leave the
 * connection inside a transaction.
 */
#include "backend/service/SqliteTransaction.h"

#include "backend/service/SqliteStatement.h"

#include <sqlite3.h>

namespace tf::backend {

SqliteTransaction::SqliteTransaction(sqlite3* db) : db_(db) { SqliteStatement(db_, "BEGIN IMMEDIATE").execute(); }

SqliteTransaction::~SqliteTransaction() {
  if (!done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::commit() {
  SqliteStatement(db_, "COMMIT").execute();
  // If COMMIT throws, this stays unset and the destructor still rolls back.
  done_ = true;
}

}  // namespace tf::backend
