#pragma once
// A write transaction taken at once (so two writers never deadlock on upgrade); rolled back
// unless committed.
struct sqlite3;

namespace tf::backend {

class SqliteTransaction {
 public:
  explicit SqliteTransaction(sqlite3* db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void commit();

 private:
  sqlite3* db_;
  bool done_ = false;
};

}  // namespace tf::backend
