#pragma once
// The language tables of the game scene. The game manager only holds it for the screens that
// ask it for texts; the tables themselves come with the language settings.
#include "engine/scene/Component.h"

namespace tf {

class LanguageManger : public Component {};

}  // namespace tf
