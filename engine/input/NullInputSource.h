#pragma once
#include "engine/input/InputSource.h"

namespace tf {

// No fingers ever; optionally a fixed screen size.
class NullInputSource final : public InputSource {
 public:
  NullInputSource() = default;
  explicit NullInputSource(Vec2 screen) : screen_(screen) {}
  void poll(double, std::vector<TouchEvent>&) override {}
  std::optional<Vec2> screenSize() const override { return screen_; }

 private:
  std::optional<Vec2> screen_;
};

}  // namespace tf
