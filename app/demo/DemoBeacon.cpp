/*
 * Runs one endless routine, begun in start(), that toggles the light after each wait and then
 * hands a line of text to the report callback, if one is set.
 */
#include "app/demo/DemoBeacon.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <fmt/core.h>

namespace tf::demo {

void DemoBeacon::reflect(Reflector& r) {
  r.field("interval", interval);
  r.field("light", light);
  r.field("watched", watched);
}

void DemoBeacon::start() { startRoutine(blink()); }

Routine DemoBeacon::blink() {
  for (;;) {
    co_await seconds(interval);
    // Losing the light ends the routine for good; nothing here starts it again.
    if (!light) co_return;
    light->setActive(!light->activeSelf());
    if (report) {
      const Vec3 p = watched ? watched->transform().position() : Vec3{};
      report(fmt::format("t={:.2f}s frame {}: {} {}, {} at ({:.2f}, {:.2f})", time().time(), time().frameCount(),
                         light->name(), light->activeSelf() ? "on" : "off", watched ? watched->name() : "-", p.x, p.y));
    }
  }
}

}  // namespace tf::demo
