/*
 * Drives one engine's drawing: of() hooks frame() into the render phase, where the listed
 * renderers advance and a sorted list is then built for the backend. Renderers enter and leave
 * through add() and remove(), which keep listed_ in step with the list. Contributors run after the
 * renderers, so their items come later among equal sort keys.
 */
#include "engine/render/RenderSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace tf {

RenderSystem& RenderSystem::of(Engine& engine) {
  RenderSystem& rs = engine.slot<RenderSystem>();
  // A null engine_ marks a first use, so the hook is added once. It captures the system by
  // reference, so the slot must keep its address.
  if (!rs.engine_) {
    rs.engine_ = &engine;
    engine.addHook(Engine::Phase::Render, [&rs] { rs.frame(); });
  }
  return rs;
}

int RenderSystem::addContributor(Contributor fn) {
  contributors_.emplace_back(nextContributor_, std::move(fn));
  return nextContributor_++;
}

void RenderSystem::removeContributor(int id) {
  contributors_.erase(
      std::remove_if(contributors_.begin(), contributors_.end(), [id](const auto& c) { return c.first == id; }),
      contributors_.end());
}

void RenderSystem::add(Renderer& r) {
  renderers_.push_back(&r);
  r.listed_ = true;
}

void RenderSystem::remove(Renderer& r) {
  renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), &r), renderers_.end());
  r.listed_ = false;
}

int RenderSystem::sortingLayerOrder(const std::string& name) const {
  const ProjectSettings& s = engine_->settings();
  const int order = s.sortingLayerOrder(name);
  if (order >= 0) return order;
  // insert() reports true for a new name alone, which limits the error to once per name even
  // though draws ask every frame.
  if (unknownLayers_.insert(name).second) log::error("sorting layer \"{}\" is not in the project settings", name);
  return std::max(0, s.sortingLayerOrder("Default"));
}

RenderList RenderSystem::buildList() const {
  RenderList list;
  if (Camera* cam = Camera::main(*engine_)) {
    list.view = RenderView{cam->viewPosition().xy(), cam->orthographicSize(), cam->pixelRect(), cam->screenSize(),
                           cam->backgroundColor()};
  }
  for (const Renderer* r : renderers_) r->draw(list);
  for (const auto& c : contributors_) c.second(list);
  list.sort();
  return list;
}

void RenderSystem::frame() {
  const float dt = engine_->time().deltaTime();
  // A renderer may be switched off or on while others advance: walk the list as it was, skipping
  // any that left it since. Nothing is destroyed before the end of the frame.
  advancing_ = renderers_;
  // A renderer enabled during this loop is not in the copy: it is drawn this frame but first
  // advances in the next.
  for (Renderer* r : advancing_)
    if (r->listed_) r->advanceFrame(dt);
  if (backend_) backend_->draw(buildList());
}

}  // namespace tf
