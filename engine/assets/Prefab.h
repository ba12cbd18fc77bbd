#pragma once
// A template object tree read from "<path>.prefab"; instantiating copies it into the scene.
#include <memory>
#include <string>

namespace tf {

class GameObject;
class Scene;

class Prefab {
 public:
  Prefab(std::string path, std::unique_ptr<GameObject> root);
  ~Prefab();

  const std::string& path() const { return path_; }
  const GameObject& root() const { return *root_; }
  GameObject& instantiate(Scene& scene, GameObject* parent = nullptr) const;

 private:
  std::string path_;
  std::unique_ptr<GameObject> root_;
};

}  // namespace tf
