#pragma once
namespace tf {

class Engine;

// Makes NetworkIdentity buildable by name from prefabs (every networked template carries one).
void registerNetModule(Engine& engine);

}  // namespace tf
