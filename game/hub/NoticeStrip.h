#pragma once
// A strip of text along the foot of the home screen, under the hub's object so that it goes
// with the hub; the hub stays usable under it.
#include "engine/math/Color.h"

#include <string>

namespace tf {

class GameObject;

namespace NoticeStrip {

GameObject& show(GameObject& hub, const std::string& name, const std::string& text, Color backdrop);

}  // namespace NoticeStrip
}  // namespace tf
