#pragma once
// Base of everything drawn in the world. The sorting layer is the object's; the order within
// the layer is the renderer's. Enabled renderers are known to the engine's RenderSystem.
#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"

namespace tf {

class Renderer : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const;

  // Once a frame before drawing, by the frame's game-time step: particles move, trails grow.
  virtual void advanceFrame(float /*dt*/) {}
  virtual void draw(RenderList& list) const = 0;

  void reflect(Reflector& r) override;  // subclasses call this first
  void onEnable() override;
  void onDisable() override;

 protected:
  DrawItem& addItem(RenderList& list) const;  // carries this renderer's sort keys

 private:
  friend class RenderSystem;

  int sortingOrder_ = 0;
  bool listed_ = false;  // in the render system's list
};

}  // namespace tf
