#pragma once
// The accounts in a PostgreSQL database that several service processes share: sessions and
// login counts are rows too, so any instance serves any player. The schema is brought up to
// date at start under a lock, so instances starting together apply each step once. A few
// connections serve the requests in parallel.
#include "backend/service/Store.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace tf::backend {

class PgConnection;

class PgStore : public Store {
 public:
  static constexpr std::size_t kConnections = 8;

  // `address` is a postgresql:// URI as the client library takes it.
  explicit PgStore(const std::string& address, std::size_t connections = kConnections);
  ~PgStore() override;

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
  class Lease;
  Lease lease();
  void migrate();

  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
};

}  // namespace tf::backend
