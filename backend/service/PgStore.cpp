/*
 * Keeps accounts, custom identifiers, sessions, user data and login attempts in PostgreSQL. The
 * constructor fills a pool of connections and brings the schema up to date before any other call
 * can run. Calls borrow a connection through a Lease, which hands it back on every way out, and
 * group statements that must stand or fall together with inTransaction. Races between service
 * instances are settled by the database, through unique constraints and locks, since the mutex
 * here guards only this process's pool.
 */
#include "backend/service/PgStore.h"

#include "backend/service/PgConnection.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace tf::backend {
namespace {

// Each step of the schema, applied once and in order; a released step is never edited.
constexpr std::array kMigrations = {
    R"(CREATE TABLE accounts (
         id TEXT PRIMARY KEY,
         email TEXT UNIQUE,
         display_name TEXT UNIQUE,
         password_hash TEXT,
         created_at BIGINT NOT NULL DEFAULT extract(epoch FROM now())::bigint);
       CREATE TABLE custom_ids (
         id_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id));
       CREATE TABLE sessions (
         ticket_hash TEXT PRIMARY KEY,
         account_id TEXT NOT NULL REFERENCES accounts(id),
         expires_at BIGINT NOT NULL);
       CREATE INDEX sessions_expiry ON sessions(expires_at);
       CREATE TABLE user_data (
         account_id TEXT NOT NULL REFERENCES accounts(id),
         key TEXT NOT NULL,
         value TEXT NOT NULL,
         PRIMARY KEY (account_id, key));)",
    R"(CREATE TABLE login_attempts (
         id BIGSERIAL PRIMARY KEY,
         account TEXT NOT NULL,
         address TEXT NOT NULL,
         at_ms BIGINT NOT NULL);
       CREATE INDEX login_attempts_account ON login_attempts(account, at_ms);
       CREATE INDEX login_attempts_address ON login_attempts(address, at_ms);
       CREATE INDEX login_attempts_age ON login_attempts(at_ms);)",
};

// Any number below 2^63 that no other program on the database uses as its lock.
constexpr const char* kMigrationLock = "7261696c66616e67";

// Runs `work` in one transaction: committed when it returns, rolled back when it throws.
template <class F> auto inTransaction(PgConnection& c, F&& work) {
  // BEGIN stands outside the try: if it fails there is no transaction to roll back. A failing
  // COMMIT is inside, so it ends in ROLLBACK and reaches the caller as an error.
  c.exec("BEGIN");
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      c.exec("COMMIT");
    } else {
      // The result is held until COMMIT succeeds, so the caller never gets a value from work that
      // was not kept. A plain return from the work commits, even when it reports a refusal; only
      // an exception undoes it.
      auto out = work();
      c.exec("COMMIT");
      return out;
    }
  } catch (...) {
    try {
      c.exec("ROLLBACK");
    } catch (const StoreError&) {  // the connection is gone; the server rolled back
    }
    // Passes on the error that stopped the work, not one from the ROLLBACK.
    throw;
  }
}

}  // namespace

// A connection borrowed from the pool for one call, returned when it goes.
class PgStore::Lease {
 public:
  Lease(PgStore& store, std::unique_ptr<PgConnection> c) : store_(store), c_(std::move(c)) {}
  ~Lease() {
    // The idle list is shared by all threads, so the connection goes back under the mutex, and one
    // waiting lease() is woken. The store must outlive its leases.
    std::lock_guard lock(store_.mutex_);
    store_.idle_.push_back(std::move(c_));
    store_.freed_.notify_one();
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PgConnection* operator->() { return c_.get(); }
  PgConnection& operator*() { return *c_; }

 private:
  PgStore& store_;
  std::unique_ptr<PgConnection> c_;
};

PgStore::PgStore(const std::string& address, std::size_t connections) {
  // A count of 0 still opens one connection, as lease() would otherwise wait forever. A connection
  // that cannot be opened makes construction fail.
  for (std::size_t i = 0; i < std::max<std::size_t>(1, connections); ++i)
    idle_.push_back(std::make_unique<PgConnection>(address));
  migrate();
}

PgStore::~PgStore() = default;

PgStore::Lease PgStore::lease() {
  std::unique_lock lock(mutex_);
  // Waits without a time limit. A thread that holds a lease must not ask for a second: with a pool
  // of one it would wait for itself.
  freed_.wait(lock, [&] { return !idle_.empty(); });
  // The most recently returned connection is taken first. The Lease is built directly in the
  // caller's place, so its deleted copy is no obstacle.
  auto c = std::move(idle_.back());
  idle_.pop_back();
  return Lease(*this, std::move(c));
}

void PgStore::migrate() {
  auto c = lease();
  inTransaction(*c, [&] {
    // The hex text becomes a 64-bit key for the lock. Instances starting together pass here one at
    // a time, and the lock goes by itself when the transaction ends, so a later one sees the
    // finished schema.
    c->exec("SELECT pg_advisory_xact_lock(('x' || $1)::bit(64)::bigint)", {kMigrationLock});
    c->exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    // A new table has no rows and max() gives NULL; coalesce turns that into 0, which integer()
    // can read.
    const auto version = c->exec("SELECT coalesce(max(version), 0) FROM schema_version").integer(0, 0);
    if (version > static_cast<std::int64_t>(kMigrations.size()))
      throw StoreError("the database schema is newer than this service (version " + std::to_string(version) + ")");
    // The version is the number of steps applied, and so also the index of the next one. At
    // version 1 the loop starts with kMigrations[1] and records 2. All steps share one
    // transaction, so a failure leaves the old schema and version.
    for (auto v = version; v < static_cast<std::int64_t>(kMigrations.size()); ++v) {
      c->script(kMigrations[static_cast<std::size_t>(v)]);
      c->exec("INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(v + 1)});
    }
  });
}

int PgStore::schemaVersion() {
  return static_cast<int>(lease()->exec("SELECT max(version) FROM schema_version").integer(0, 0));
}

std::optional<std::string> PgStore::accountForCustomId(const std::string& customIdHash) {
  // The temporary lease ends with this statement, while the result owns its rows and stays
  // readable.
  auto r = lease()->exec("SELECT account_id FROM custom_ids WHERE id_hash = $1", {customIdHash});
  if (r.rows() == 0) return std::nullopt;
  return r.text(0, 0);
}

std::string PgStore::createCustomAccount(const std::string& accountId, const std::string& customIdHash) {
  // Handles the usual case of a known identifier. Its lease is back in the pool before the next
  // line takes one, so a pool of one connection is enough.
  if (auto existing = accountForCustomId(customIdHash)) return *existing;
  auto c = lease();
  try {
    inTransaction(*c, [&] {
      // The account must come first, because custom_ids refers to it by foreign key.
      c->exec("INSERT INTO accounts (id) VALUES ($1)", {accountId});
      c->exec("INSERT INTO custom_ids (id_hash, account_id) VALUES ($1, $2)", {customIdHash, accountId});
    });
    return accountId;
  } catch (const PgError& e) {
    // Another instance made it first: that account stands, and this one was rolled back.
    if (!e.uniqueViolation() || e.constraint != "custom_ids_pkey") throw;
  }
  // Runs after the rollback, on the same connection, and returns the winner's account in place of
  // the id passed in.
  auto owner = c->exec("SELECT account_id FROM custom_ids WHERE id_hash = $1", {customIdHash});
  if (owner.rows() == 0) throw StoreError("postgresql: a custom identifier vanished while its account was made");
  return owner.text(0, 0);
}

RegisterOutcome PgStore::registerAccount(const std::string& accountId, const std::string& email,
                                         const std::string& displayName, const std::string& passwordHash) {
  auto c = lease();
  try {
    return inTransaction(*c, [&] {
      // The address is checked before the name, so when both are taken the answer is EmailTaken.
      // These checks give the ordinary refusals; the constraints catch what slips in between them
      // and the INSERT.
      if (c->exec("SELECT 1 FROM accounts WHERE email = $1", {email}).rows()) return RegisterOutcome::EmailTaken;
      if (c->exec("SELECT 1 FROM accounts WHERE display_name = $1", {displayName}).rows())
        return RegisterOutcome::NameTaken;
      c->exec("INSERT INTO accounts (id, email, display_name, password_hash) VALUES ($1, $2, $3, $4)",
              {accountId, email, displayName, passwordHash});
      return RegisterOutcome::Registered;
    });
  } catch (const PgError& e) {
    // Two instances registering the same address or name at once: the database decides.
    if (!e.uniqueViolation()) throw;
    // These are the names PostgreSQL gives the UNIQUE columns of the first schema step. Renaming a
    // constraint would turn these outcomes into errors. Any other violation, such as a repeated
    // account id, is thrown on.
    if (e.constraint == "accounts_email_key") return RegisterOutcome::EmailTaken;
    if (e.constraint == "accounts_display_name_key") return RegisterOutcome::NameTaken;
    throw;
  }
}

std::optional<EmailAccount> PgStore::accountForEmail(const std::string& email) {
  auto r = lease()->exec("SELECT id, password_hash, display_name FROM accounts WHERE email = $1", {email});
  if (r.rows() == 0) return std::nullopt;
  // The column order must match EmailAccount's fields. A NULL hash or name arrives as an empty
  // string.
  return EmailAccount{r.text(0, 0), r.text(0, 1), r.text(0, 2)};
}

LinkOutcome PgStore::linkCustomId(const std::string& accountId, const std::string& customIdHash) {
  auto c = lease();
  // Inserts if the identifier is free and otherwise changes nothing; reading the owner back then
  // tells the cases apart. Linking the same identifier to the same account again is therefore
  // Linked, not a refusal.
  c->exec("INSERT INTO custom_ids (id_hash, account_id) VALUES ($1, $2) ON CONFLICT (id_hash) DO NOTHING",
          {customIdHash, accountId});
  auto owner = c->exec("SELECT account_id FROM custom_ids WHERE id_hash = $1", {customIdHash});
  return owner.rows() && owner.text(0, 0) == accountId ? LinkOutcome::Linked : LinkOutcome::LinkedElsewhere;
}

void PgStore::createSession(const std::string& ticketHash, const std::string& accountId, std::int64_t expiresAtUnix) {
  auto c = lease();
  inTransaction(*c, [&] {
    // Old tickets go as new ones come, so the table stays the size of the live sessions.
    c->exec("DELETE FROM sessions WHERE expires_at < extract(epoch FROM now())::bigint");
    c->exec("INSERT INTO sessions (ticket_hash, account_id, expires_at) VALUES ($1, $2, $3)",
            {ticketHash, accountId, std::to_string(expiresAtUnix)});
  });
}

std::optional<std::string> PgStore::sessionAccount(const std::string& ticketHash, std::int64_t nowUnix) {
  // Expiry is tested here as well, since old rows stay until the next createSession. The bound is
  // strict: a ticket with expires_at 1000 no longer counts when nowUnix is 1000.
  auto r = lease()->exec("SELECT account_id FROM sessions WHERE ticket_hash = $1 AND expires_at > $2",
                         {ticketHash, std::to_string(nowUnix)});
  if (r.rows() == 0) return std::nullopt;
  return r.text(0, 0);
}

UserData PgStore::userData(const std::string& accountId) {
  auto r = lease()->exec("SELECT key, value FROM user_data WHERE account_id = $1", {accountId});
  UserData data;
  for (int i = 0; i < r.rows(); ++i) data.emplace(r.text(i, 0), r.text(i, 1));
  return data;
}

void PgStore::updateUserData(const std::string& accountId, const UserData& entries) {
  auto c = lease();
  // The entries are stored together or not at all. Keys not named keep their values, and a key
  // already present gets the new one.
  inTransaction(*c, [&] {
    for (const auto& [key, value] : entries)
      c->exec(
          "INSERT INTO user_data (account_id, key, value) VALUES ($1, $2, $3) "
          "ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value",
          {accountId, key, value});
  });
}

std::optional<std::int64_t> PgStore::takeLoginAttempt(const LoginAttempt& attempt, std::int64_t sinceMillis) {
  auto c = lease();
  return inTransaction(*c, [&]() -> std::optional<std::int64_t> {
    // One count-and-take at a time across every instance: parallel tries cannot both pass.
    c->exec("LOCK TABLE login_attempts IN SHARE ROW EXCLUSIVE MODE");
    const std::string since = std::to_string(sinceMillis);
    // Clearing out old rows first lets the counts below do without a time condition. With now at
    // 1000000 and a window of 900000 ms, rows at 100000 or earlier go.
    c->exec("DELETE FROM login_attempts WHERE at_ms <= $1", {since});
    auto counts = c->exec(
        "SELECT (SELECT count(*) FROM login_attempts WHERE account = $1), "
        "(SELECT count(*) FROM login_attempts WHERE address = $2)",
        {attempt.account, attempt.address});
    // With a limit of 10, nine rows let the tenth attempt in and ten refuse the next. A refused
    // attempt adds no row, so it does not lengthen the wait, and the clearing above is still
    // committed.
    if (counts.integer(0, 0) >= static_cast<std::int64_t>(attempt.perAccount) ||
        counts.integer(0, 1) >= static_cast<std::int64_t>(attempt.perAddress))
      return std::nullopt;
    return c
        ->exec("INSERT INTO login_attempts (account, address, at_ms) VALUES ($1, $2, $3) RETURNING id",
               {attempt.account, attempt.address, std::to_string(attempt.atMillis)})
        .integer(0, 0);
  });
}

void PgStore::giveBackLoginAttempt(std::int64_t place) {
  // A place already cleared for its age matches no row, and the call then does nothing.
  lease()->exec("DELETE FROM login_attempts WHERE id = $1", {std::to_string(place)});
}

}  // namespace tf::backend
