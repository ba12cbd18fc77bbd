#pragma once
// The drawing side of one running game. Once a frame, in the render phase, every enabled
// renderer advances (particles, trails); then, when a backend is attached, the render list
// is built and handed to it. Other modules (the UI) add their items through contributors.
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderList.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tf {

class Engine;
class Renderer;

class RenderSystem {
 public:
  using Contributor = std::function<void(RenderList&)>;

  // The engine's render system; the first call installs its frame hook.
  static RenderSystem& of(Engine& engine);

  void setBackend(std::shared_ptr<RenderBackend> backend) { backend_ = std::move(backend); }
  RenderBackend* backend() const { return backend_.get(); }
  int addContributor(Contributor fn);
  void removeContributor(int id);

  // Everything visible now, sorted: enabled renderers on active objects, then contributions.
  RenderList buildList() const;
  // Position of a sorting layer in the project settings; an unknown name sorts as "Default"
  // and is logged once.
  int sortingLayerOrder(const std::string& name) const;

  // Renderer side.
  void add(Renderer& r);
  void remove(Renderer& r);

 private:
  void frame();

  Engine* engine_ = nullptr;
  std::shared_ptr<RenderBackend> backend_;
  std::vector<Renderer*> renderers_;  // in the order they were enabled
  std::vector<Renderer*> advancing_;  // the list as the frame's advance began
  std::vector<std::pair<int, Contributor>> contributors_;
  int nextContributor_ = 1;
  mutable std::set<std::string, std::less<>> unknownLayers_;
};

}  // namespace tf
