/*
 * Answers the bot's questions from the live scene on every call and keeps no state of its own.
 * Everything rests on home(), which gives null unless the hub is really showing, and on
 * reachable(), which both button searches use to pass over covered controls.
 */
#include "app/play/HubView.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/UiManager.h"

namespace tf::app {
namespace {

// Climbs from the object to the scene's top; the root itself counts as within, and null gives
// false.
bool within(const GameObject* go, const GameObject& root) {
  for (; go; go = go->parent())
    if (go == &root) return true;
  return false;
}

// Without an argument, any binding of that operation matches, whatever its number.
bool calls(const Button& b, const std::string& operation, std::optional<int> argument) {
  for (const OperationBinding& o : b.onClick())
    if (o.operation == operation && (!argument || o.intArgument == *argument)) return true;
  return false;
}

}  // namespace

HomeScreenUi* HubView::home() const {
  auto* h = ui_.curtain().home ? dynamic_cast<HomeScreenUi*>(ui_.curtain().home.get()) : nullptr;
  if (!h || !h->gameObject().activeInHierarchy() || UiManager::shared(engine_).sceneState != "Home") return nullptr;
  // While this curtain half is active the hub counts as absent, which also makes still() false and
  // menuButton() null.
  if (ui_.curtain().loadLeft && ui_.curtain().loadLeft->gameObject().activeSelf()) return nullptr;
  return h;
}

PlayerState* HubView::player() const { return ui_.getPlayer(); }

bool HubView::still() const {
  HomeScreenUi* h = home();
  return h && h->menus().intrasit == 0 && !UiManager::shared(engine_).isLoading;
}

// Only the middle point is tested: a widget covered just at its edge passes, and one whose middle
// hits nothing fails.
bool HubView::reachable(const RectTransform& widget) const {
  GameObject* hit = EventSystem::of(engine_).raycast(widget.screenRect().center());
  return within(hit, widget.gameObject());
}

Button* HubView::buttonCalling(GameObject& root, const std::string& operation, std::optional<int> argument) const {
  if (!root.activeInHierarchy()) return nullptr;
  for (Button* b : root.getComponentsInChildren<Button>(false)) {
    if (!b->interactable() || !b->isActiveAndEnabled() || !calls(*b, operation, argument)) continue;
    auto* rect = b->getComponent<RectTransform>();
    if (rect && reachable(*rect)) return b;
  }
  return nullptr;
}

Button* HubView::menuButton(int mode) const {
  HomeScreenUi* h = home();
  if (!h) return nullptr;
  // The main buttons are the hub's own children, apart from the menus' insides.
  GameObject& hub = h->gameObject();
  // Looks at direct children only, so a button deeper inside a menu that calls the same operation
  // is not picked.
  for (std::size_t i = 0; i < hub.childCount(); ++i) {
    GameObject& child = *hub.child(i);
    if (auto* b = child.getComponent<Button>(); b && b->isActiveAndEnabled() && calls(*b, "MenuAppear", mode))
      if (auto* rect = child.getComponent<RectTransform>(); rect && reachable(*rect)) return b;
  }
  return nullptr;
}

}  // namespace tf::app
