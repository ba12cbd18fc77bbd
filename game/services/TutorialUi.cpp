#include "game/services/TutorialUi.h"

#include "engine/core/Engine.h"

namespace tf {

TutorialUi::Shared& TutorialUi::shared(Engine& engine) { return engine.slot<Shared>(); }

}  // namespace tf
