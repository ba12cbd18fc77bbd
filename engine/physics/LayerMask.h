#pragma once
// Layer masks for ray casts: bit n stands for layer n of the project settings.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace tf {

struct ProjectSettings;

class LayerMask {
 public:
  static constexpr std::uint32_t kEverything = 0xffffffffu;
  // The mask of the named layers; an unknown name is logged and left out.
  static std::uint32_t getMask(const ProjectSettings& settings, std::initializer_list<std::string_view> names);
};

}  // namespace tf
