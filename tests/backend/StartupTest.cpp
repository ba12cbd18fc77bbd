// How the service starts: its schema, its database and where it may listen.
#include "tests/backend/BackendTest.h"

#include <sqlite3.h>
#include <sys/wait.h>

namespace tf::test {
namespace {

using StartupTest = BackendTest;

// First column of the first row as a number. -1 stands for no row and also for a statement that
// could not be prepared, such as one on a missing table, so it never matches an expected count.
int scalar(const std::filesystem::path& db, const char* sql) {
  sqlite3* h = nullptr;
  sqlite3_open(db.c_str(), &h);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(h, sql, -1, &s, nullptr);
  int value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
  sqlite3_finalize(s);
  sqlite3_close(h);
  return value;
}

// Errors are not reported here; the caller's later checks have to show that the statement took
// effect.
void execute(const std::filesystem::path& db, const char* sql) {
  sqlite3* h = nullptr;
  sqlite3_open(db.c_str(), &h);
  sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
  sqlite3_close(h);
}

TEST_F(StartupTest, TheSchemaStepsAreAppliedOnceInWriteAheadMode) {
  if (onPostgres()) GTEST_SKIP() << "a SQLite file's own; the shared-database suite checks PostgreSQL's steps";
  auto db = folder / "accounts.db";
  EXPECT_EQ(scalar(db, "SELECT count(*) FROM schema_version"), 2);
  // SetUp has already started the service once, so these are the second and third starts on the
  // same file.
  start();
  start();
  EXPECT_EQ(scalar(db, "SELECT count(*) FROM schema_version"), 2);
  EXPECT_EQ(scalar(db, "SELECT max(version) FROM schema_version"), 2);
  // Looked for while the service is still running, as SQLite normally removes this file when the
  // last connection closes.
  EXPECT_TRUE(std::filesystem::exists(folder / "accounts.db-wal"));
}

TEST_F(StartupTest, ADatabaseFromANewerServiceIsLeftAlone) {
  if (onPostgres()) GTEST_SKIP() << "a SQLite file's own; the shared-database suite checks PostgreSQL's steps";
  // Stops the service from SetUp, so the row goes into a file that no service has open.
  backend.reset();
  auto db = folder / "accounts.db";
  execute(db, "INSERT INTO schema_version (version) VALUES (99)");
  BackendProcess refused(folder / "refused.log", args());
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.log().find("newer than this service"), std::string::npos) << refused.log();
  EXPECT_EQ(scalar(db, "SELECT max(version) FROM schema_version"), 99);
}

TEST_F(StartupTest, OnlyLoopbackMayListenWithoutTls) {
  BackendProcess open(folder / "open.log", {"--db", (folder / "o.db").string(), "--listen", "0.0.0.0:0"});
  EXPECT_FALSE(open.ok());
  EXPECT_NE(open.log().find("not a loopback address"), std::string::npos) << open.log();
  // 99999 is beyond 65535, the highest port.
  BackendProcess bad(folder / "bad.log", {"--listen", "127.0.0.1:99999"});
  EXPECT_FALSE(bad.ok());
}

}  // namespace
}  // namespace tf::test
