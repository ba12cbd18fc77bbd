/*
 * Lets the first lines of each source and kind through and counts the rest. write finds or creates
 * the entry for a key and either logs the line or holds it back; write, sweep and flush all report
 * through summarise, which zeroes held so that no line is counted in two summaries.
 */
#include "engine/log/RepeatLimiter.h"

#include <chrono>
#include <cmath>

namespace tf::log {
namespace {

constexpr std::size_t kMaxShownLine = 512;
constexpr std::string_view kOtherKinds = "other lines";

double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string keyOf(std::string_view source, std::string_view kind) {
  std::string key;
  key.reserve(source.size() + kind.size() + 1);
  // The separator keeps pairs apart: "ab" with "c" and "a" with "bc" would otherwise join into the
  // same key.
  key.append(source).push_back('\x1f');
  key.append(kind);
  return key;
}

}  // namespace

RepeatLimiter::RepeatLimiter(Limits limits, Clock clock)
    : limits_(limits), clock_(clock ? std::move(clock) : Clock(steadySeconds)) {
  nextSweep_ = clock_() + limits_.interval;
}

RepeatLimiter::~RepeatLimiter() { flush(); }

void RepeatLimiter::write(Level level, std::string_view source, std::string_view kind, std::string_view message) {
  const double now = clock_();
  if (now >= nextSweep_) sweep(now);
  std::string key = keyOf(source, kind);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // The shared entry may be added to a full table, which therefore holds at most maxKeys + 1
    // entries.
    if (entries_.size() >= limits_.maxKeys) {
      // A sender inventing sources or kinds gets one shared budget, not one each.
      source = kOtherSources;
      key = keyOf(source, kOtherKinds);
      it = entries_.find(key);
    }
    if (it == entries_.end()) {
      Entry fresh;
      fresh.source = source;
      fresh.windowStart = now;
      it = entries_.emplace(std::move(key), std::move(fresh)).first;
    }
  }
  Entry& e = it->second;
  if (now - e.windowStart >= limits_.interval) {
    // Has to look at held before summarise clears it. After a noisy interval written stays at the
    // burst, so a lasting flood yields summaries only.
    if (e.held == 0) e.written = 0;  // a quiet interval: the key starts afresh
    summarise(e, now);
    e.windowStart = now;
  }
  if (e.written < limits_.burst) {
    ++e.written;
    log::write(level, message);
    return;
  }
  ++e.held;
  ++heldBack_;
  e.level = level;
  // Only the newest held line is kept, and cut, so an entry does not grow with the flood.
  e.last.assign(message.substr(0, kMaxShownLine));
}

void RepeatLimiter::summarise(Entry& e, double now) {
  if (e.held == 0) return;
  const long seconds = std::lround(std::max(now - e.windowStart, 0.0));
  log::write(e.level, fmt::format("Repeated {} more time{} from {} in {} s: {}", e.held, e.held == 1 ? "" : "s",
                                  e.source, seconds, e.last));
  e.held = 0;
}

void RepeatLimiter::sweep(double now) {
  nextSweep_ = now + limits_.interval;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // An entry not yet due waits for the next sweep: started at 5 s and passed over at 10 s, it
    // may be summed up at 20 s as 15 s.
    if (now - e.windowStart < limits_.interval) {
      ++it;
    } else if (e.held == 0) {
      it = entries_.erase(it);  // quiet: forgotten, so the table stays small
    } else {
      summarise(e, now);
      e.windowStart = now;
      ++it;
    }
  }
}

void RepeatLimiter::tick() {
  const double now = clock_();
  if (now >= nextSweep_) sweep(now);
}

void RepeatLimiter::flush() {
  const double now = clock_();
  for (auto& [key, e] : entries_) summarise(e, now);
}

}  // namespace tf::log
