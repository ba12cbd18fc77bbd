#pragma once
// Comparing two pictures of one size taken of the same scene: how much of it a pose moved, and
// where a monster stands out of the scene without it.
#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace tf::test {

// How many pixels of two pictures of one size are plainly different.
inline long changedPixels(const SDL_Surface& a, const SDL_Surface& b) {
  long changed = 0;
  const auto* pa = static_cast<const Uint8*>(a.pixels);
  const auto* pb = static_cast<const Uint8*>(b.pixels);
  for (int i = 0; i < a.h * a.pitch; i += 4) {
    const int d = std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) + std::abs(pa[i + 2] - pb[i + 2]);
    if (d > 60) ++changed;
  }
  return changed;
}

// Pixels where the picture differs from the same scene without the monster.
inline std::vector<bool> silhouette(const SDL_Surface& empty, const SDL_Surface& with) {
  std::vector<bool> mask(static_cast<std::size_t>(with.w * with.h));
  const auto* pa = static_cast<const Uint8*>(empty.pixels);
  const auto* pb = static_cast<const Uint8*>(with.pixels);
  for (int y = 0; y < with.h; ++y)
    for (int x = 0; x < with.w; ++x) {
      const int i = y * with.pitch + x * 4;
      const int d = std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) + std::abs(pa[i + 2] - pb[i + 2]);
      mask[static_cast<std::size_t>(y * with.w + x)] = d > 30;
    }
  return mask;
}

// The share of the two outlines' pixels that both cover.
inline double sharedOutline(const std::vector<bool>& a, const std::vector<bool>& b) {
  long both = 0, either = 0;
  for (std::size_t p = 0; p < a.size(); ++p) {
    both += a[p] && b[p];
    either += a[p] || b[p];
  }
  return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

}  // namespace tf::test
