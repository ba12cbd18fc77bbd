#pragma once
namespace tf {

class Engine;

// The service components of the game's scene by their names: adverts, progression and the
// in-hunt tutorial's values, language tables and the backend access.
void registerServiceComponents(Engine& engine);

}  // namespace tf
