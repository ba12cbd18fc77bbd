#pragma once
// The touches of one running game, refreshed at the start of every frame from its input
// source, and the screen size. Components read it through Input::of(engine()).
// A finger that comes down and up within one frame still reports began, then ended on the
// next frame, so no tap is lost to a slow frame.
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

#include <memory>
#include <optional>
#include <vector>

namespace tf {

class Engine;

class Input {
 public:
  static constexpr Vec2 kDefaultScreen{1920, 1080};

  // The engine's input; the first call installs its frame hook.
  static Input& of(Engine& engine);

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& getTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* findTouch(int fingerId) const;

  // The finger of that id that came down this frame landed on an interface control and belongs
  // to it for its whole life: the world's readers of touches pass it by (Touch::claimed).
  void claim(int fingerId);

  // This frame's wheel turns, back key and typing.
  const DesktopInput& desktop() const { return desktop_; }

  // A text field wants typing, at that place on the screen, or no longer (none). Kept across
  // a change of source.
  void requestTextInput(std::optional<TextInputArea> area);
  bool textInputActive() const { return textArea_.has_value(); }

  Vec2 screenSize() const { return screen_; }
  float screenWidth() const { return screen_.x; }
  float screenHeight() const { return screen_.y; }
  // A source that knows its size overrides this every frame.
  void setScreenSize(Vec2 pixels);

  // Replaces the source; fingers still down on the old one are cancelled. Event times of the
  // new source count from now.
  void setSource(std::shared_ptr<InputSource> source);
  InputSource* source() const { return source_.get(); }

  // Screen fractions (0..1 across the whole screen) and back.
  Vec2 toViewport(Vec2 pixels) const { return {pixels.x / screen_.x, pixels.y / screen_.y}; }
  Vec2 toPixels(Vec2 viewport) const { return {viewport.x * screen_.x, viewport.y * screen_.y}; }

  // Engine side: one frame's worth of events, `now` in unscaled seconds.
  void update(double now);

 private:
  struct Finger {
    Touch touch;
    Vec2 reported;  // position at the previous report
    double reportedAt = 0;
    bool fresh = true;              // not yet reported as began
    std::optional<TouchPhase> end;  // ended or cancelled, reported on the next frame
  };
  Finger* live(int fingerId);
  void apply(const TouchEvent& e, double now);

  Engine* engine_ = nullptr;
  std::shared_ptr<InputSource> source_;
  double attachedAt_ = 0;
  Vec2 screen_ = kDefaultScreen;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::vector<TouchEvent> events_;
  DesktopInput desktop_;
  std::optional<TextInputArea> textArea_;
};

}  // namespace tf
