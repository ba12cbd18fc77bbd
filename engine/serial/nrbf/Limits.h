#pragma once
// Bounds on what one read may build, so that a hostile file cannot make us allocate without
// limit: a run of nulls declares millions of slots in five bytes, and a reference repeats a
// long string for five bytes each. A real profile holds hundreds of items and a few KB of text.
#include <cstddef>

namespace tf::nrbf {

struct Limits {
  static constexpr std::size_t kMaxItems = 1 << 16;      // items of one list, array or dictionary
  static constexpr std::size_t kMaxTextBytes = 1 << 24;  // all strings of one record together
};

}  // namespace tf::nrbf
