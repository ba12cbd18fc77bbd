#pragma once
#include "engine/input/InputSource.h"
#include "engine/input/InputTimeline.h"

#include <cstddef>
#include <memory>

namespace tf {

// Plays a timeline back: each poll hands out the events whose time has come.
class ScriptedInputSource final : public InputSource {
 public:
  explicit ScriptedInputSource(std::shared_ptr<const InputTimeline> timeline) : timeline_(std::move(timeline)) {}

  void poll(double now, std::vector<TouchEvent>& out) override;
  std::optional<Vec2> screenSize() const override { return timeline_->screen; }
  bool finished() const { return next_ >= timeline_->events.size(); }

 private:
  std::shared_ptr<const InputTimeline> timeline_;
  std::size_t next_ = 0;
};

}  // namespace tf
