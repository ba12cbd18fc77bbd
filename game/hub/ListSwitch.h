#pragma once
// The hub lists' change of list: the boxes shrink away, go back to their places, are redrawn
// with the new list and grow back to their scale at rest. The caller runs it as a routine of its own.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <vector>

namespace tf {

class Engine;
class RectTransform;

namespace ListSwitch {

Routine run(Engine& engine, std::vector<Ref<RectTransform>> boxes, std::vector<Vec3> places, std::vector<Vec3> rest,
            std::function<void()> redraw);

}  // namespace ListSwitch
}  // namespace tf
