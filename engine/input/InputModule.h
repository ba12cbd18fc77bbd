#pragma once
namespace tf {

class Engine;

// Input for one engine: the touch state with its frame hook and the "<path>.timeline" loader.
void registerInputModule(Engine& engine);

}  // namespace tf
