/*
 * Passes each message to spdlog and then to every attached LogCapture, with one mutex guarding the
 * list of captures. The minimum level filters only what spdlog prints, so captures also receive
 * messages below it.
 */
#include "engine/log/Log.h"

#include "engine/log/LogCapture.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace tf::log {
namespace {

// Logging is the one process-wide facility: several engines in one process share it.
struct Sinks {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
};

Sinks& sinks() {
  // Built on first use, so logging works even during another file's static initialisation.
  static Sinks s;
  return s;
}

spdlog::level::level_enum toSpd(Level l) {
  switch (l) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void write(Level level, std::string_view message) {
  // Passed as an argument, so braces inside the message are not read as format fields.
  spdlog::log(toSpd(level), "{}", message);
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->record(level, message);
}

void setMinimumLevel(Level level) { spdlog::set_level(toSpd(level)); }

void attachCapture(LogCapture* c) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(c);
}

void detachCapture(LogCapture* c) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), c), s.captures.end());
}

}  // namespace tf::log
