#pragma once
// Lines that outside input can repeat at will (one per malformed datagram, thousands a second)
// go through here. Per source and kind, the first `burst` lines are written; the rest are
// counted and reported in one summary line per interval; a key quiet for a whole interval
// starts afresh. The table of keys is bounded: past it, new keys share one entry. Each edge
// (transport, network manager, discovery) owns one, so peers in one process keep their own
// budgets. Not thread-safe: it lives on its owner's thread.
#include "engine/log/Log.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tf::log {

struct RepeatLimits {
  int burst = 5;
  double interval = 10;  // seconds
  std::size_t maxKeys = 256;
};

class RepeatLimiter {
 public:
  using Limits = RepeatLimits;
  using Clock = std::function<double()>;  // seconds, never going back

  explicit RepeatLimiter(Limits limits = {}, Clock clock = {});
  ~RepeatLimiter();  // writes the summaries still owed
  RepeatLimiter(const RepeatLimiter&) = delete;
  RepeatLimiter& operator=(const RepeatLimiter&) = delete;

  // `source` is who sent the input (an address, a connection); `kind` is the same for every
  // line of one sort (its format string, a decoder's name).
  void write(Level level, std::string_view source, std::string_view kind, std::string_view message);

  template <class... A> void debug(std::string_view source, fmt::format_string<A...> f, A&&... a) {
    write(Level::Debug, source, kindOf(f), fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A> void warn(std::string_view source, fmt::format_string<A...> f, A&&... a) {
    write(Level::Warn, source, kindOf(f), fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A> void error(std::string_view source, fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, source, kindOf(f), fmt::format(f, std::forward<A>(a)...));
  }

  // Summaries of the intervals that have ended; owners call it every frame so that a summary
  // comes even when the flood has stopped.
  void tick();
  // Every summary owed, now.
  void flush();
  std::uint64_t heldBack() const { return heldBack_; }  // lines not written so far

  static constexpr std::string_view kOtherSources = "other sources";

 private:
  static std::string_view kindOf(fmt::string_view s) { return {s.data(), s.size()}; }
  struct Entry {
    std::string source;
    Level level = Level::Info;
    int written = 0;         // since the key became active
    std::uint64_t held = 0;  // since the last summary
    double windowStart = 0;
    std::string last;  // the newest line held back, shown in the summary
  };
  void summarise(Entry& e, double now);
  void sweep(double now);

  Limits limits_;
  Clock clock_;
  std::unordered_map<std::string, Entry> entries_;
  double nextSweep_ = 0;
  std::uint64_t heldBack_ = 0;
};

}  // namespace tf::log
