#pragma once
// Argon2id password hashes. The encoded hash carries its own cost, so hashes made with other
// limits still verify after the limits change.
#include <cstddef>
#include <string>
#include <string_view>

namespace tf::backend {

class PasswordHasher {
 public:
  // The interactive limits of the library unless told otherwise.
  PasswordHasher();
  PasswordHasher(unsigned long long opsLimit, std::size_t memLimitBytes);

  std::string hash(std::string_view password) const;
  bool verify(std::string_view password, const std::string& encoded) const;
  // Burns the same time as a real verification, so an unknown account answers no faster.
  void verifyAgainstNothing(std::string_view password) const;

  unsigned long long opsLimit() const { return opsLimit_; }
  std::size_t memLimitBytes() const { return memLimit_; }

 private:
  unsigned long long opsLimit_;
  std::size_t memLimit_;
  std::string decoy_;
};

}  // namespace tf::backend
