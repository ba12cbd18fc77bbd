/*
 * Stores a copy of each message between construction and destruction by attaching itself to the
 * log's list of captures. mutex_ guards entries_, as messages may come from other threads than the
 * one asking.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

namespace tf::log {

LogCapture::LogCapture() { attachCapture(this); }

// Detaching takes the list's lock, so a write in progress finishes with this object before its
// members go.
LogCapture::~LogCapture() { detachCapture(this); }

void LogCapture::record(Level level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<Entry> LogCapture::entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

// Takes no lock, because count does and a std::mutex cannot be locked twice by one thread.
bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

bool LogCapture::containsPart(std::string_view part) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.text.find(part) != std::string::npos; });
}

int LogCapture::count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.text == text; }));
}

void LogCapture::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace tf::log
