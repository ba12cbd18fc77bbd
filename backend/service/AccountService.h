#pragma once
// The service's operations, apart from the wire: every body is checked field by field before
// anything is used, secrets are hashed before the store sees them, and user data is served
// only to the ticket's own account.
#include "backend/service/LoginLimiter.h"
#include "backend/service/PasswordHasher.h"
#include "backend/service/Reply.h"
#include "backend/service/Store.h"

#include <chrono>
#include <optional>
#include <string>
#include <variant>

namespace tf::backend {

struct ServiceLimits {
  std::chrono::seconds ticketLifetime{24 * 3600};
  std::size_t loginsPerAccount = 10;  // failed e-mail logins within the window
  std::size_t loginsPerAddress = 100;
  std::chrono::seconds loginWindow{15 * 60};
};

class AccountService {
 public:
  AccountService(Store& store, const PasswordHasher& hasher, const ServiceLimits& limits);

  Reply loginWithCustomId(const nlohmann::json& body);
  Reply loginWithEmail(const nlohmann::json& body, const std::string& address);
  Reply registerUser(const nlohmann::json& body);
  Reply linkCustomId(const std::string& ticket, const nlohmann::json& body);
  Reply getUserData(const std::string& ticket, const nlohmann::json& body);
  Reply updateUserData(const std::string& ticket, const nlohmann::json& body);
  Reply serverTime(const std::string& ticket);

 private:
  std::string newTicket(const std::string& accountId);
  std::optional<std::string> ticketAccount(const std::string& ticket);
  // The ticket's account when the body names no other one; else the refusal to send.
  std::variant<std::string, Reply> ownAccount(const std::string& ticket, const nlohmann::json& body);

  Store& store_;
  const PasswordHasher& hasher_;
  ServiceLimits limits_;
  LoginLimiter limiter_;
};

}  // namespace tf::backend
