#pragma once
// Random identifiers and one-way digests of high-entropy secrets (tickets, device secrets).
// Passwords are not for these: they go through PasswordHasher.
#include <cstddef>
#include <string>
#include <string_view>

namespace tf::backend::secrets {

// Must run once before any other call; false when the system has no usable randomness.
bool initialise();
// `bytes` random bytes from the system's source, as lower-case hexadecimal.
std::string randomHex(std::size_t bytes);
// A keyed-free 256-bit digest as hexadecimal: what the store keeps instead of the secret.
std::string digest(std::string_view secret);

}  // namespace tf::backend::secrets
