/*
 * Owns a template tree and hands it to the scene as const for each instantiation.
 */
#include "engine/assets/Prefab.h"

#include "engine/scene/Scene.h"

namespace tf {

Prefab::Prefab(std::string path, std::unique_ptr<GameObject> root) : path_(std::move(path)), root_(std::move(root)) {}
// Defined here because destroying the unique_ptr needs the complete GameObject type, which the
// header only declares.
Prefab::~Prefab() = default;

GameObject& Prefab::instantiate(Scene& scene, GameObject* parent) const { return scene.instantiate(*root_, parent); }

}  // namespace tf
