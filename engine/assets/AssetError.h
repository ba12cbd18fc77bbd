#pragma once
#include <stdexcept>
#include <string>

namespace tf {

// A missing or broken asset: a programming error inside the game, reported with its path.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tf
