#pragma once
namespace tf {

class Engine;

// The game manager, in-hunt menu, banners and advert component by their names for prefabs,
// with the parts of the hub, maps, monsters, progression and language tables they rely on.
void registerHuntFlowComponents(Engine& engine);

}  // namespace tf
