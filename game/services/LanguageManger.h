#pragma once
// The language tables of the game scene. The game manager holds it for the screens that ask it
// for texts.
#include "engine/scene/Component.h"

namespace tf {

class LanguageManger : public Component {};

}  // namespace tf
