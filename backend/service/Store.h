#pragma once
// Where the accounts live. One interface so that an embedded file serves a single machine and a
// shared database serves several service processes; everything an instance knows about a
// player is in here, never in the process.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace tf::backend {

// A storage failure (disk, connection): the request fails, the service keeps serving.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using UserData = std::map<std::string, std::string>;

struct EmailAccount {
  std::string accountId;
  std::string passwordHash;
  std::string displayName;
};

struct LoginAttempt {
  std::string account, address;
  std::int64_t atMillis = 0;
  std::size_t perAccount = 0, perAddress = 0;  // the limits
};

enum class RegisterOutcome { Registered, EmailTaken, NameTaken };
enum class LinkOutcome { Linked, LinkedElsewhere };

class Store {
 public:
  virtual ~Store() = default;

  // Custom identifiers and tickets arrive here already hashed: the store never holds a secret.
  virtual std::optional<std::string> accountForCustomId(const std::string& customIdHash) = 0;
  // Makes an account reachable by the custom identifier, or returns the one already there
  // (two first logins of one device may race).
  virtual std::string createCustomAccount(const std::string& accountId, const std::string& customIdHash) = 0;

  virtual RegisterOutcome registerAccount(const std::string& accountId, const std::string& email,
                                          const std::string& displayName, const std::string& passwordHash) = 0;
  virtual std::optional<EmailAccount> accountForEmail(const std::string& email) = 0;
  virtual LinkOutcome linkCustomId(const std::string& accountId, const std::string& customIdHash) = 0;

  virtual void createSession(const std::string& ticketHash, const std::string& accountId,
                             std::int64_t expiresAtUnix) = 0;
  virtual std::optional<std::string> sessionAccount(const std::string& ticketHash, std::int64_t nowUnix) = 0;

  virtual UserData userData(const std::string& accountId) = 0;
  // All entries in one transaction: a write is there whole or not at all.
  virtual void updateUserData(const std::string& accountId, const UserData& entries) = 0;

  // Login attempts live here too, so that every instance on one database counts them all.
  // Checks both counts of attempts since `sinceMillis` and, when both are below their limits,
  // takes a place in one step; the place, or none at a limit. Older attempts may be dropped.
  virtual std::optional<std::int64_t> takeLoginAttempt(const LoginAttempt& attempt, std::int64_t sinceMillis) = 0;
  // A login that succeeded gives its place back, so only failures add up.
  virtual void giveBackLoginAttempt(std::int64_t place) = 0;
};

}  // namespace tf::backend
