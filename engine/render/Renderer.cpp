/*
 * Ties a renderer to its engine's render system: enabling lists it, disabling takes it out, and
 * draw() implementations start their items through addItem().
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/RenderSystem.h"

namespace tf {

const std::string& Renderer::sortingLayerName() const { return gameObject().sortingLayer(); }

void Renderer::reflect(Reflector& r) { r.field("sortingOrder", sortingOrder_); }

void Renderer::onEnable() { RenderSystem::of(engine()).add(*this); }

void Renderer::onDisable() { RenderSystem::of(engine()).remove(*this); }

// The reference points into list.items, so fill the item before adding another, which may move
// them all.
DrawItem& Renderer::addItem(RenderList& list) const {
  DrawItem& item = list.items.emplace_back();
  item.sortingLayer = RenderSystem::of(engine()).sortingLayerOrder(sortingLayerName());
  item.sortingOrder = sortingOrder_;
  item.source = &gameObject();
  return item;
}

}  // namespace tf
