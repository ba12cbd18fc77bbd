#pragma once
// The accounts in one SQLite file (write-ahead log, full sync): the default for one machine.
// The schema is brought up to date when the file is opened. One connection, one request at a
// time; other processes on the same file wait for the lock instead of failing.
#include "backend/service/Store.h"

#include <filesystem>
#include <mutex>

struct sqlite3;

namespace tf::backend {

class SqliteStore : public Store {
 public:
  explicit SqliteStore(const std::filesystem::path& file);
  ~SqliteStore() override;

  int schemaVersion();

  std::optional<std::string> accountForCustomId(const std::string& customIdHash) override;
  std::string createCustomAccount(const std::string& accountId, const std::string& customIdHash) override;
  RegisterOutcome registerAccount(const std::string& accountId, const std::string& email,
                                  const std::string& displayName, const std::string& passwordHash) override;
  std::optional<EmailAccount> accountForEmail(const std::string& email) override;
  LinkOutcome linkCustomId(const std::string& accountId, const std::string& customIdHash) override;
  void createSession(const std::string& ticketHash, const std::string& accountId, std::int64_t expiresAtUnix) override;
  std::optional<std::string> sessionAccount(const std::string& ticketHash, std::int64_t nowUnix) override;
  UserData userData(const std::string& accountId) override;
  void updateUserData(const std::string& accountId, const UserData& entries) override;
  std::optional<std::int64_t> takeLoginAttempt(const LoginAttempt& attempt, std::int64_t sinceMillis) override;
  void giveBackLoginAttempt(std::int64_t place) override;

 private:
  void run(const char* sql);
  void migrate();
  std::optional<std::string> customIdOwner(const std::string& customIdHash);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace tf::backend
