/*
 * Keeps secrets printable by passing raw bytes, whether drawn at random or hashed, through one hex
 * encoder on top of libsodium.
 */
#include "backend/service/Secrets.h"

#include <sodium.h>

#include <vector>

namespace tf::backend::secrets {
namespace {
// sodium_bin2hex also writes a terminating zero, so 2 bytes need 5 characters, and pop_back drops
// the last to leave 4.
std::string toHex(const unsigned char* data, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), data, size);
  hex.pop_back();
  return hex;
}
}  // namespace

bool initialise() { return sodium_init() >= 0; }

std::string randomHex(std::size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  randombytes_buf(raw.data(), raw.size());
  return toHex(raw.data(), raw.size());
}

std::string digest(std::string_view secret) {
  unsigned char out[crypto_generichash_BYTES];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr, 0);
  return toHex(out, sizeof out);
}

}  // namespace tf::backend::secrets
