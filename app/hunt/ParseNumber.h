#pragma once
// A whole command-line argument as a number: nothing else may follow it.
#include <charconv>
#include <cstring>

namespace tf::app {

template <class T> bool parseNumber(const char* s, T& out) {
  const char* end = s + std::strlen(s);
  auto [p, ec] = std::from_chars(s, end, out);
  return ec == std::errc{} && p == end;
}

}  // namespace tf::app
