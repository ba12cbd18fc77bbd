#pragma once
// Logging for engine and game. Messages go through spdlog; a LogCapture lets tests read
// exactly what was logged. fmt's core header is all callers pay for.
#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace tf::log {

enum class Level { Debug, Info, Warn, Error };

void write(Level level, std::string_view message);
void setMinimumLevel(Level level);

template <class... A> void debug(fmt::format_string<A...> f, A&&... a) {
  write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void info(fmt::format_string<A...> f, A&&... a) {
  write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void warn(fmt::format_string<A...> f, A&&... a) {
  write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void error(fmt::format_string<A...> f, A&&... a) {
  write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

struct Entry {
  Level level;
  std::string text;
};

}  // namespace tf::log
