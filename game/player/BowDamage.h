#pragma once
// The bow's damages that every arrow this player makes carries: the base damage always, an
// element only when the bow lists it (otherwise the arrow keeps its own authored value).
#include <array>
#include <optional>

namespace tf {

struct BowDamage {
  // Catalogue element order: fire, ice, thunder, poison, acid, dark.
  enum Element { Fire, Ice, Thunder, Poison, Acid, Dark, kCount };

  std::optional<int> base;
  std::array<std::optional<int>, kCount> elements{};

  bool operator==(const BowDamage&) const = default;
};

}  // namespace tf
