/*
 * Turns the raw events of a source into the touches each frame reports. Once per frame the hook
 * calls update, which polls the source, lets apply record the events on fingers_, and rebuilds
 * touches_ from them. fingers_ carries state between frames, while touches_ is only the current
 * frame's copy.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace tf {

Input& Input::of(Engine& engine) {
  Input& in = engine.slot<Input>();
  if (!in.engine_) {
    in.engine_ = &engine;
    // The slot lives on the heap behind a shared pointer, so the captured reference stays good
    // when other slots are added.
    engine.addHook(Engine::Phase::Input, [&in] { in.update(in.engine_->time().unscaledTime()); });
  }
  return in;
}

const Touch* Input::findTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Marks both lists: touches_ for readers later in this frame, fingers_ so that the copies made in
// later frames keep the mark.
void Input::claim(int fingerId) {
  // The finger that came down this frame: an earlier one of that id may still be reporting its end.
  for (Finger& f : fingers_)
    if (f.touch.fingerId == fingerId && f.touch.phase == TouchPhase::Began) f.touch.claimed = true;
  for (Touch& t : touches_)
    if (t.fingerId == fingerId && t.phase == TouchPhase::Began) t.claimed = true;
}

void Input::setScreenSize(Vec2 pixels) {
  // Keeps the size at 1 or more each way, as toViewport divides by it.
  if (pixels.x >= 1 && pixels.y >= 1) screen_ = pixels;
}

void Input::setSource(std::shared_ptr<InputSource> source) {
  for (Finger& f : fingers_)
    if (!f.end) f.end = TouchPhase::Cancelled;
  source_ = std::move(source);
  attachedAt_ = engine_ ? engine_->time().unscaledTime() : 0;
  if (source_ && textArea_) source_->textInput(textArea_);
}

void Input::requestTextInput(std::optional<TextInputArea> area) {
  textArea_ = area;
  if (source_) source_->textInput(area);
}

// Skips fingers with an end recorded, so an id can come down again in the same poll that ended it.
Input::Finger* Input::live(int fingerId) {
  for (Finger& f : fingers_)
    if (f.touch.fingerId == fingerId && !f.end) return &f;
  return nullptr;
}

void Input::apply(const TouchEvent& e, double now) {
  Finger* f = live(e.finger);
  if (e.phase == TouchPhase::Began) {
    if (f) {
      log::warn("input: finger {} began while already down; ignored", e.finger);
      return;
    }
    Finger n;
    n.touch.fingerId = e.finger;
    n.touch.position = e.position;
    n.touch.startTime = now;
    n.reported = e.position;
    n.reportedAt = now;
    fingers_.push_back(n);
    return;
  }
  if (!f) return;  // a platform can report the end of a finger cancelled by a source switch
  f->touch.position = e.position;
  if (isFinished(e.phase)) f->end = e.phase;
}

void Input::update(double now) {
  // Drops fingers whose end was reported by the previous update, so that readers had one frame to
  // see it.
  fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                [](const Finger& f) { return !f.fresh && isFinished(f.touch.phase); }),
                 fingers_.end());
  desktop_ = {};
  if (source_) {
    if (auto s = source_->screenSize()) setScreenSize(*s);
    events_.clear();
    source_->poll(now - attachedAt_, events_);
    for (const TouchEvent& e : events_) apply(e, now);
    source_->pollDesktop(desktop_);
  }
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch& t = f.touch;
    // fresh is tested before end: a tap within one poll is Began now, Ended in the next update and
    // erased in the one after.
    if (f.fresh) {
      t.phase = TouchPhase::Began;
      f.fresh = false;
    } else if (f.end) {
      t.phase = *f.end;
    } else {
      t.phase = t.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // A finger that began at (100, 200) and moved to (110, 200) in the same poll reports Began at
    // (110, 200) with a delta of (10, 0).
    t.deltaPosition = t.position - f.reported;
    t.deltaTime = static_cast<float>(now - f.reportedAt);
    f.reported = t.position;
    f.reportedAt = now;
    touches_.push_back(t);
  }
}

}  // namespace tf
