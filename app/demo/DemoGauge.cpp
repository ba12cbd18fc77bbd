/*
 * Each update copies the fractional part of the mover's turn count to the slider, so 2.25 turns
 * shows 0.25, and 0.25 turns backwards shows 0.75.
 */
#include "app/demo/DemoGauge.h"

#include "app/demo/DemoMover.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace tf::demo {

void DemoGauge::reflect(Reflector& r) { r.field("mover", mover); }

void DemoGauge::update() {
  Slider* slider = getComponent<Slider>();
  if (!slider || !mover) return;
  const float turns = mover->turns();
  slider->setValue(turns - std::floor(turns));
}

}  // namespace tf::demo
