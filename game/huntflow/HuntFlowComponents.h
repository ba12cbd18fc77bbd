#pragma once
namespace tf {

class Engine;

// The hunt flow's classes by their names for prefabs: the game manager, the in-hunt menu and
// the result banners.
void registerHuntFlowComponents(Engine& engine);

}  // namespace tf
