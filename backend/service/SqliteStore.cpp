/*
 * Answers the account requests with SQL on a single connection. Each request method holds mutex_
 * for its whole run, and those that check before they write do both inside one immediate
 * transaction, so neither another thread nor another process can slip in between. The lock is
 * declared before the transaction, so an early return rolls back first and unlocks afterwards.
 * Opening sets the connection up and migrates before the first request can come.
 */
#include "backend/service/SqliteStore.h"

#include "backend/service/SqliteStatement.h"
#include "backend/service/SqliteTransaction.h"

#include <sqlite3.h>

#include <array>

namespace tf::backend {
namespace {

// Each step of the schema, applied once and in order; a released step is never edited.
constexpr std::array kMigrations = {
    R"(CREATE TABLE accounts (
         id TEXT PRIMARY KEY,
         email TEXT UNIQUE,
         display_name TEXT UNIQUE,
         password_hash TEXT,
         created_at INTEGER NOT NULL DEFAULT (unixepoch()));
       CREATE TABLE custom_ids (
         id_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id));
       CREATE TABLE sessions (
         ticket_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id),
         expires_at INTEGER NOT NULL);
       CREATE INDEX sessions_expiry ON sessions(expires_at);
       CREATE TABLE user_data (
         account_id TEXT NOT NULL REFERENCES accounts(id),
         key TEXT NOT NULL,
         value TEXT NOT NULL,
         PRIMARY KEY (account_id, key));)",
    R"(CREATE TABLE login_attempts (
         id INTEGER PRIMARY KEY,
         account TEXT NOT NULL,
         address TEXT NOT NULL,
         at_ms INTEGER NOT NULL);
       CREATE INDEX login_attempts_account ON login_attempts(account, at_ms);
       CREATE INDEX login_attempts_address ON login_attempts(address, at_ms);
       CREATE INDEX login_attempts_age ON login_attempts(at_ms);)",
};

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file) {
  // SQLITE_OPEN_NOMUTEX switches off SQLite's own locking of the connection, so mutex_ is what
  // keeps threads apart. A new method that touches db_ must take it.
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    // A failed open can still hand back a handle. Its message belongs to that handle, so it is
    // copied before the close; closing a null handle does nothing.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw StoreError("cannot open " + file.string() + ": " + why);
  }
  // Waits up to 10 seconds for another process's lock. It is set first because the journal switch
  // and the migration below may already meet one.
  sqlite3_busy_timeout(db_, 10000);
  run("PRAGMA journal_mode=WAL");
  // An answered write must survive the process and the machine going down right after.
  run("PRAGMA synchronous=FULL");
  run("PRAGMA foreign_keys=ON");
  migrate();
}

SqliteStore::~SqliteStore() { sqlite3_close(db_); }

// Runs SQL that needs no values. sqlite3_exec goes through all statements in the string, which the
// migration steps rely on: a SqliteStatement would compile just the first.
void SqliteStore::run(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "unknown";
    sqlite3_free(error);
    throw StoreError("sqlite: " + why);
  }
}

// Brings the file from its recorded version to the end of kMigrations. The version is read after
// the write lock is taken, so a second process starting at the same time waits and then finds the
// work done. All pending steps share one transaction, so a failure leaves the old version in
// place.
void SqliteStore::migrate() {
  std::lock_guard lock(mutex_);
  run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  SqliteTransaction t(db_);
  SqliteStatement current(db_, "SELECT coalesce(max(version), 0) FROM schema_version");
  current.step();
  auto version = current.integer(0);
  // Tables made by a later service may not fit the queries here, so opening stops instead of
  // guessing.
  if (version > static_cast<std::int64_t>(kMigrations.size()))
    throw StoreError("the database schema is newer than this service (version " + std::to_string(version) + ")");
  // Version v means the first v steps are applied. A file at version 1 runs kMigrations[1], the
  // login_attempts step, and records 2; an empty schema_version reads as 0 and runs both.
  for (auto v = version; v < static_cast<std::int64_t>(kMigrations.size()); ++v) {
    run(kMigrations[static_cast<std::size_t>(v)]);
    SqliteStatement(db_, "INSERT INTO schema_version (version) VALUES (?)").bind(1, v + 1).execute();
  }
  t.commit();
}

int SqliteStore::schemaVersion() {
  std::lock_guard lock(mutex_);
  // An aggregate without grouping yields one row even for an empty table, so the result of step()
  // needs no check.
  SqliteStatement s(db_, "SELECT max(version) FROM schema_version");
  s.step();
  return static_cast<int>(s.integer(0));
}

// Takes no lock: the caller must hold mutex_. The methods that already hold it call this and not
// accountForCustomId, since locking a std::mutex twice in one thread is undefined.
std::optional<std::string> SqliteStore::customIdOwner(const std::string& customIdHash) {
  SqliteStatement s(db_, "SELECT account_id FROM custom_ids WHERE id_hash = ?");
  s.bind(1, customIdHash);
  if (!s.step()) return std::nullopt;
  return s.text(0);
}

std::optional<std::string> SqliteStore::accountForCustomId(const std::string& customIdHash) {
  std::lock_guard lock(mutex_);
  return customIdOwner(customIdHash);
}

std::string SqliteStore::createCustomAccount(const std::string& accountId, const std::string& customIdHash) {
  std::lock_guard lock(mutex_);
  SqliteTransaction t(db_);
  // The loser of a race gets the winner's account, and its own accountId is never stored.
  // Returning here rolls back a transaction that has written nothing.
  if (auto existing = customIdOwner(customIdHash)) return *existing;
  // The account row goes first because custom_ids refers to it. Email, name and password hash stay
  // NULL, and SQLite's UNIQUE columns accept many NULLs, so such accounts don't collide.
  SqliteStatement(db_, "INSERT INTO accounts (id) VALUES (?)").bind(1, accountId).execute();
  SqliteStatement(db_, "INSERT INTO custom_ids (id_hash, account_id) VALUES (?, ?)")
      .bind(1, customIdHash)
      .bind(2, accountId)
      .execute();
  t.commit();
  return accountId;
}

RegisterOutcome SqliteStore::registerAccount(const std::string& accountId, const std::string& email,
                                             const std::string& displayName, const std::string& passwordHash) {
  std::lock_guard lock(mutex_);
  SqliteTransaction t(db_);
  SqliteStatement emailUsed(db_, "SELECT 1 FROM accounts WHERE email = ?");
  // The email is checked before the name, so when both are in use the answer is EmailTaken. The
  // lookups exist to tell the two cases apart; a failed insert would just report a constraint.
  if (emailUsed.bind(1, email).step()) return RegisterOutcome::EmailTaken;
  SqliteStatement nameUsed(db_, "SELECT 1 FROM accounts WHERE display_name = ?");
  if (nameUsed.bind(1, displayName).step()) return RegisterOutcome::NameTaken;
  SqliteStatement(db_, "INSERT INTO accounts (id, email, display_name, password_hash) VALUES (?, ?, ?, ?)")
      .bind(1, accountId)
      .bind(2, email)
      .bind(3, displayName)
      .bind(4, passwordHash)
      .execute();
  t.commit();
  return RegisterOutcome::Registered;
}

std::optional<EmailAccount> SqliteStore::accountForEmail(const std::string& email) {
  std::lock_guard lock(mutex_);
  SqliteStatement s(db_, "SELECT id, password_hash, display_name FROM accounts WHERE email = ?");
  if (!s.bind(1, email).step()) return std::nullopt;
  // The columns follow the order of EmailAccount's fields: id, hash, name. Changing the SELECT
  // means changing this line too.
  return EmailAccount{s.text(0), s.text(1), s.text(2)};
}

LinkOutcome SqliteStore::linkCustomId(const std::string& accountId, const std::string& customIdHash) {
  std::lock_guard lock(mutex_);
  SqliteTransaction t(db_);
  // Linking the same pair again counts as success, so a repeated request is harmless. An
  // identifier owned by another account is left with it. One account may hold several identifiers,
  // as only id_hash is unique.
  if (auto owner = customIdOwner(customIdHash))
    return *owner == accountId ? LinkOutcome::Linked : LinkOutcome::LinkedElsewhere;
  SqliteStatement(db_, "INSERT INTO custom_ids (id_hash, account_id) VALUES (?, ?)")
      .bind(1, customIdHash)
      .bind(2, accountId)
      .execute();
  t.commit();
  return LinkOutcome::Linked;
}

void SqliteStore::createSession(const std::string& ticketHash, const std::string& accountId,
                                std::int64_t expiresAtUnix) {
  std::lock_guard lock(mutex_);
  SqliteTransaction t(db_);
  // Old tickets go as new ones come, so the table stays the size of the live sessions.
  SqliteStatement(db_, "DELETE FROM sessions WHERE expires_at < unixepoch()").execute();
  SqliteStatement(db_, "INSERT INTO sessions (ticket_hash, account_id, expires_at) VALUES (?, ?, ?)")
      .bind(1, ticketHash)
      .bind(2, accountId)
      .bind(3, expiresAtUnix)
      .execute();
  t.commit();
}

std::optional<std::string> SqliteStore::sessionAccount(const std::string& ticketHash, std::int64_t nowUnix) {
  std::lock_guard lock(mutex_);
  // A session ends at its expiry second: with expires_at 1000 it is found at 999 and no longer at
  // 1000. Expired rows may linger until the next createSession, so this test can't be dropped.
  SqliteStatement s(db_, "SELECT account_id FROM sessions WHERE ticket_hash = ? AND expires_at > ?");
  if (!s.bind(1, ticketHash).bind(2, nowUnix).step()) return std::nullopt;
  return s.text(0);
}

// An account without entries, or an unknown one, gives an empty map.
UserData SqliteStore::userData(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  SqliteStatement s(db_, "SELECT key, value FROM user_data WHERE account_id = ?");
  s.bind(1, accountId);
  UserData data;
  while (s.step()) data.emplace(s.text(0), s.text(1));
  return data;
}

// Merges the entries into what is stored: a key already there gets the new value, and keys not
// named keep theirs. Nothing is deleted.
void SqliteStore::updateUserData(const std::string& accountId, const UserData& entries) {
  std::lock_guard lock(mutex_);
  SqliteTransaction t(db_);
  SqliteStatement upsert(db_,
                         "INSERT INTO user_data (account_id, key, value) VALUES (?, ?, ?) "
                         "ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value");
  for (const auto& [key, value] : entries) {
    // SQLite refuses to bind to a statement that has run and not been reset. Before the first
    // round this does nothing.
    upsert.reset();
    upsert.bind(1, accountId).bind(2, key).bind(3, value).execute();
  }
  t.commit();
}

std::optional<std::int64_t> SqliteStore::takeLoginAttempt(const LoginAttempt& attempt, std::int64_t sinceMillis) {
  std::lock_guard lock(mutex_);
  SqliteTransaction t(db_);
  // Pruning doubles as the time window: with sinceMillis 1000 a row at 1000 goes and one at 1001
  // stays, which is why the counts below carry no time condition.
  SqliteStatement(db_, "DELETE FROM login_attempts WHERE at_ms <= ?").bind(1, sinceMillis).execute();
  SqliteStatement byAccount(db_, "SELECT count(*) FROM login_attempts WHERE account = ?");
  byAccount.bind(1, attempt.account).step();
  SqliteStatement byAddress(db_, "SELECT count(*) FROM login_attempts WHERE address = ?");
  byAddress.bind(1, attempt.address).step();
  // With a limit of 5, four earlier attempts let this one in and five refuse it; a limit of 0
  // refuses all. A refusal adds no row, and its rollback also restores the pruned ones, which the
  // next call deletes again.
  if (byAccount.integer(0) >= static_cast<std::int64_t>(attempt.perAccount) ||
      byAddress.integer(0) >= static_cast<std::int64_t>(attempt.perAddress))
    return std::nullopt;
  SqliteStatement(db_, "INSERT INTO login_attempts (account, address, at_ms) VALUES (?, ?, ?)")
      .bind(1, attempt.account)
      .bind(2, attempt.address)
      .bind(3, attempt.atMillis)
      .execute();
  // The id column is an INTEGER PRIMARY KEY and so the rowid itself. The value is kept per
  // connection, so it must be read before mutex_ is released.
  const std::int64_t place = sqlite3_last_insert_rowid(db_);
  t.commit();
  return place;
}

void SqliteStore::giveBackLoginAttempt(std::int64_t place) {
  std::lock_guard lock(mutex_);
  SqliteStatement(db_, "DELETE FROM login_attempts WHERE id = ?").bind(1, place).execute();
}

}  // namespace tf::backend
