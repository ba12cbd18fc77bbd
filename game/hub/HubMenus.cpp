#include "game/hub/HubMenus.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/HomeScreenUi.h"
#include "game/services/progressionManager.h"

#include <limits>

namespace tf {
namespace {
constexpr float kOffScreen = 3000;  // how far left a panel starts and how far right it leaves
constexpr float kSmoothTime = 0.2f;
constexpr float kDimmed = 0.5f;  // the overlay's opacity over an open menu
constexpr float kOpacityStep = 0.01f;
}  // namespace

void HubMenus::reflect(Reflector& r) {
  r.field("map", map);
  r.field("equip", equip);
  r.field("lobby", lobby);
  r.field("skills", skills);
  r.field("craft", craft);
  r.field("shop", shop);
  r.field("scout", scout);
  r.field("huntboard", huntboard);
  r.field("setting", setting);
  r.field("book", book);
  r.field("login", login);
  r.field("tutorial", tutorial);
  r.field("huntInfoPanel", huntInfoPanel);
  r.field("inputRequest", inputRequest);
  r.field("black", black);
}

RectTransform* HubMenus::panelFor(int mode) const {
  switch (mode) {
    case 1: return equip.get();
    case 2: return lobby.get();
    case 3: return skills.get();
    case 4: return craft.get();
    case 5: return shop.get();
    case 6: return scout.get();
    case 7: return huntboard.get();
    case 8: return setting.get();
    case 9: return book.get();
    case 10: return login.get();
    case 11: return tutorial.get();
    default: return map.get();
  }
}

RectTransform* HubMenus::noticeFor(int mode) const { return mode == 1 ? huntInfoPanel.get() : inputRequest.get(); }

void HubMenus::MenuAppear(int mode) {
  if (!takesPresses()) return;
  if (mode == MenuMode) {
    intrasit = -1;
    home_.startRoutine(slideOut(MenuMode));
    MenuMode = -1;
    return;
  }
  if (MenuMode == -1) {
    intrasit = -1;
  } else {
    intrasit = -2;
    home_.startRoutine(slideOut(MenuMode));
  }
  home_.startRoutine(slideIn(mode));
  auto& progress = progressionManager::shared(home_.engine());
  progress.turnOffUiTutorial = true;
  progress.buttonClicked = mode;
  MenuMode = mode;
}

// The open menu's close, under the same rule as its button: a slide's end always counts
// itself back, so closing must have counted it first.
void HubMenus::MenuOut() {
  if (MenuMode != -1) MenuAppear(MenuMode);
}

void HubMenus::noticeAppear(int mode) {
  if (noticeMode != -1) return;
  noticeMode = mode;
  home_.startRoutine(noticeSlideIn(mode));
}

// A second press while the notice still moves would take a point on the way for its home.
void HubMenus::noticeOut() {
  if (noticeMode == -1 || noticeSliding_) return;
  home_.startRoutine(noticeSlideOut(noticeMode));
}

// Only notices that a press opened (the hunt info, the server list) close; the login and
// tutorial menus are other components' steps and close themselves.
void HubMenus::back() {
  if (noticeMode == 0 || noticeMode == 1) {
    noticeOut();
    return;
  }
  if (noticeMode == -1 && MenuMode != kLogin && MenuMode != kTutorial) MenuOut();
}

Routine HubMenus::slideIn(int mode) {
  home_.beforeMenuSlidesIn(mode);
  Ref<RectTransform> panel = panelFor(mode);
  if (panel) {
    const Vec3 at = panel->transform().localPosition();
    panel->transform().setLocalPosition(at - Vec3{kOffScreen, 0, 0});
    panel->gameObject().setActive(true);
    if (mode == kLobby) co_await seconds(0.1);
    if (panel) home_.menuSwitchedOn(mode, *panel);
    co_await glide(panel, at, 0.0f, kOpacityStep);
  }
  home_.menuSlidIn(mode);
  ++intrasit;
}

Routine HubMenus::slideOut(int mode) {
  Ref<RectTransform> panel = panelFor(mode);
  home_.menuSlidingOut(mode);
  if (panel) {
    const Vec3 at = panel->transform().localPosition();
    co_await glide(panel, at + Vec3{kOffScreen, 0, 0}, kDimmed, -kOpacityStep);
    if (panel) {
      panel->gameObject().setActive(false);
      panel->transform().setLocalPosition(at);
    }
  }
  ++intrasit;
  home_.menuSlidOut(mode);
}

Routine HubMenus::noticeSlideIn(int mode) {
  Ref<RectTransform> panel = noticeFor(mode);
  if (!panel) co_return;
  noticeSliding_ = true;
  const Vec3 at = panel->transform().localPosition();
  panel->transform().setLocalPosition(at - Vec3{kOffScreen, 0, 0});
  panel->gameObject().setActive(true);
  co_await glide(panel, at, std::nullopt, 0);
  noticeSliding_ = false;
}

Routine HubMenus::noticeSlideOut(int mode) {
  Ref<RectTransform> panel = noticeFor(mode);
  if (panel) {
    noticeSliding_ = true;
    const Vec3 at = panel->transform().localPosition();
    co_await glide(panel, at + Vec3{kOffScreen, 0, 0}, std::nullopt, 0);
    noticeSliding_ = false;
    if (panel) {
      panel->gameObject().setActive(false);
      panel->transform().setLocalPosition(at);
    }
  }
  noticeMode = -1;
}

Routine HubMenus::glide(Ref<RectTransform> panel, Vec3 target, std::optional<float> opacity, float step) {
  Engine& engine = home_.engine();
  Vec3 velocity;
  while (panel && panel->transform().localPosition().x + 1 < target.x) {
    Transform& t = panel->transform();
    t.setLocalPosition(mathf::smoothDamp(t.localPosition(), target, velocity, kSmoothTime,
                                         std::numeric_limits<float>::infinity(), engine.time().deltaTime()));
    if (opacity) {
      if (black) black->setColor({0, 0, 0, *opacity});
      opacity = mathf::clamp(*opacity + step, 0.0f, kDimmed);
    }
    co_await nextFrame();
  }
  // Left a fraction short, a panel would start its next slide from there and creep away
  // from its place a little with every opening.
  if (panel) panel->transform().setLocalPosition(target);
}

}  // namespace tf
