#pragma once
// Writes down the fingers of a hunt played in the window as an input timeline (the format
// InputTimeline reads), so that --script can play the same fingers back for a bug report.
// Times count from when the recorder was attached, in the engine's unscaled time.
#include "engine/input/InputTimeline.h"

#include <filesystem>
#include <map>

namespace tf {
class Engine;
}

namespace tf::app {

class InputRecorder {
 public:
  explicit InputRecorder(Engine& engine);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  const InputTimeline& timeline() const { return timeline_; }
  static std::string toJson(const InputTimeline& t);
  bool write(const std::filesystem::path& file) const;

 private:
  void capture();

  Engine& engine_;
  int hook_ = 0;
  double start_ = 0;
  InputTimeline timeline_;
  std::map<int, Vec2> down_;  // fingers down at the last frame, where they were
};

}  // namespace tf::app
