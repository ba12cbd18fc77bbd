/*
 * Hashes and checks passwords through libsodium, whose encoded string holds the salt and cost
 * along with the hash.
 */
#include "backend/service/PasswordHasher.h"

#include "backend/service/Store.h"

#include <sodium.h>

namespace tf::backend {

PasswordHasher::PasswordHasher()
    : PasswordHasher(crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) {}

PasswordHasher::PasswordHasher(unsigned long long opsLimit, std::size_t memLimitBytes)
    : opsLimit_(opsLimit), memLimit_(memLimitBytes) {
  // Made with the same limits as new hashes, so checking against it costs the same. It needs both
  // limits already set, and makes construction as slow as one hash.
  decoy_ = hash("decoy password of no account");
}

std::string PasswordHasher::hash(std::string_view password) const {
  char out[crypto_pwhash_STRBYTES];
  // A nonzero result means the memory for the hash could not be had; it is thrown as a StoreError,
  // like a storage failure.
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), opsLimit_, memLimit_,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw StoreError("password hashing ran out of memory");
  return out;
}

bool PasswordHasher::verify(std::string_view password, const std::string& encoded) const {
  return crypto_pwhash_str_verify(encoded.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::verifyAgainstNothing(std::string_view password) const { verify(password, decoy_); }

}  // namespace tf::backend
