#pragma once
// Records every message logged while it lives, for tests that assert on required log lines.
#include "engine/log/Log.h"

#include <mutex>
#include <string_view>
#include <vector>

namespace tf::log {

class LogCapture;
void attachCapture(LogCapture* c);
void detachCapture(LogCapture* c);

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> entries() const;
  bool contains(std::string_view text) const;      // some message equals text
  bool containsPart(std::string_view part) const;  // some message contains part
  int count(std::string_view text) const;
  void clear();

  void record(Level level, std::string_view text);

 private:
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace tf::log
