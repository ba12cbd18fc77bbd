// The hunt's HUD on phones and windows of other shapes than the one it was laid out for: every
// element whole, inside the safe margin along the edges, drawn where it says it is, and the
// developer's readout covering none of it.
#include "engine/platform/DebugOverlay.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/huntflow/ItemBar.h"
#include "game/huntflow/LoadingCurtain.h"
#include "game/huntflow/MonsterPanels.h"
#include "tests/scenario/OffscreenHunt.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tf::test {
namespace {

struct Screen {
  const char* name;
  Vec2 size;
};

// 4:3 to 21:9, a phone's 19.5:9 and a window a little narrower than 4:3.
const Screen kScreens[] = {{"1024x768", {1024, 768}},   {"1280x720", {1280, 720}}, {"2400x1080", {2400, 1080}},
                           {"2560x1080", {2560, 1080}}, {"900x700", {900, 700}},   {"1280x590", {1280, 590}}};

constexpr Color kCurtain{0x2b / 255.0f, 0x1d / 255.0f, 0x12 / 255.0f};

// Nothing a player needs within this fraction of the screen's width or height from an edge.
constexpr float kSafeMargin = 0.03f;

struct HudElement {
  std::string name;
  const GameObject* object;
  Rect rect;  // screen pixels
};

bool shown(const GameObject& go) {
  const Vec3 s = go.transform().localScale();
  return go.activeInHierarchy() && s.x != 0 && s.y != 0;
}

// What the HUD shows during play: every shown element of the HUD panel, and the monsters'
// hit-point panels.
std::vector<HudElement> hudElements(OffscreenHunt& h) {
  std::vector<HudElement> out;
  GameObject& hud = *h.scene->ui->curtain().gamePlayUI;
  for (std::size_t i = 0; i < hud.childCount(); ++i) {
    GameObject& c = *hud.child(i);
    if (!shown(c) || c.getComponentsInChildren<Graphic>().empty()) continue;
    out.push_back({c.name(), &c, c.getComponent<RectTransform>()->screenRect()});
  }
  for (const Ref<Slider>& p : h.scene->ui->panels().enemyPanels)
    if (p && shown(p->gameObject()))
      out.push_back({"monster panel", &p->gameObject(), p->getComponent<RectTransform>()->screenRect()});
  return out;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const Rect& r) {
  return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", r.x, r.y, r.width, r.height);
}

Rect safeArea(Vec2 screen) {
  return {screen.x * kSafeMargin, screen.y * kSafeMargin, screen.x * (1 - 2 * kSafeMargin),
          screen.y * (1 - 2 * kSafeMargin)};
}

bool inside(const Rect& r, const Rect& area) {
  return r.x >= area.x && r.y >= area.y && r.x + r.width <= area.x + area.width &&
         r.y + r.height <= area.y + area.height;
}

TEST(HuntHudFit, EveryElementWholeInsideTheSafeMarginOnEveryScreen) {
  OffscreenHunt h("hud-fit", {1280, 720});
  ASSERT_TRUE(h.start("1:1"));
  // The item bar open too (a first toggle may only agree with a bar already taken as open).
  GameObject& firstSlot = *h.scene->ui->itemBar().itemButtons.front();
  for (int tries = 0; tries < 2 && !firstSlot.activeSelf(); ++tries) {
    h.scene->ui->itemsToggle();
    h.engine.runFrames(60);
  }
  DebugOverlay overlay(h.engine);
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    h.resize(screen.size);
    h.engine.runFrames(2);
    const Screenshot full = h.shot();
    full.writePng(pictureFolder() / fmt::format("hud-{}.png", screen.name));
    const Rect safe = safeArea(screen.size);
    const std::vector<HudElement> elements = hudElements(h);
    const Screenshot withoutHud = h.without([&](const DrawItem& i) {
      return std::any_of(elements.begin(), elements.end(),
                         [&](const HudElement& e) { return OffscreenHunt::isUnder(i.source, *e.object); });
    });
    std::vector<std::string> names;
    for (const HudElement& e : elements) names.push_back(e.name);
    for (const char* wanted : {"HpRaw", "RecoverableHP", "Stamina", "Pause", "ItemToggle", "Item0", "Item2"})
      EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted << " not shown";
    for (const HudElement& e : elements) {
      const Rect& r = e.rect;
      EXPECT_TRUE(inside(r, safe)) << e.name << " at " << describe(r) << " is not inside the safe area "
                                   << describe(safe);
      // The HUD draws there, over the world.
      const int drawn = changedPixels(full, withoutHud, r);
      EXPECT_GT(drawn, static_cast<int>(r.width * r.height * 0.25f)) << e.name << " at " << describe(r);
    }
    // The readout of F3 keeps clear of all of it.
    overlay.setVisible(true);
    h.redraw().writePng(pictureFolder() / fmt::format("hud-f3-{}.png", screen.name));
    overlay.setVisible(false);
    const Rect readout = overlay.box();
    EXPECT_TRUE(readout.x >= 0 && readout.y >= 0 && readout.x + readout.width <= screen.size.x &&
                readout.y + readout.height <= screen.size.y)
        << describe(readout);
    for (const HudElement& e : elements)
      EXPECT_FALSE(overlaps(readout, e.rect)) << "the readout " << describe(readout) << " covers " << e.name;
    // The loading curtain, closed, hides the whole screen: its corners and the middle of its edges.
    LoadingCurtain& curtain = h.scene->ui->curtain();
    for (const auto& [half, x] :
         {std::pair{curtain.loadLeft.get(), -490.0f}, std::pair{curtain.loadRight.get(), 490.0f}}) {
      half->gameObject().setActive(true);
      half->transform().setLocalPosition({x, 0, 0});
    }
    const Screenshot closed = h.redraw();
    const int w = closed.width() - 1, t = closed.height() - 1;
    for (const auto& [x, y] :
         {std::pair{0, 0}, {w, 0}, {0, t}, {w, t}, {0, t / 2}, {w, t / 2}, {w / 4, 0}, {w / 4, t}}) {
      const Color c = closed.pixel(x, y);
      EXPECT_TRUE(std::fabs(c.r - kCurtain.r) + std::fabs(c.g - kCurtain.g) + std::fabs(c.b - kCurtain.b) < 0.05f)
          << "the closed curtain leaves " << x << ", " << y << " open";
    }
    for (const auto& [half, x] :
         {std::pair{curtain.loadLeft.get(), -2000.0f}, std::pair{curtain.loadRight.get(), 2000.0f}}) {
      half->transform().setLocalPosition({x, 0, 0});
      half->gameObject().setActive(false);
    }
  }
}

// A big monster's hit-point panel, placed for the screen the hunt starts on, and the panels
// that open over the hunt.
TEST(HuntHudFit, TheBossPanelAndTheOverlaysFitEveryScreen) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    OffscreenHunt h(std::string("boss-panel-") + screen.name, screen.size);
    ASSERT_TRUE(h.start("1:8"));
    const std::vector<Ref<Slider>>& panels = h.scene->ui->panels().enemyPanels;
    ASSERT_TRUE(h.engine.runUntil(
        [&] {
          return std::any_of(panels.begin(), panels.end(),
                             [](const Ref<Slider>& p) { return p && p->transform().localScale().x > 0.45f; });
        },
        600))
        << "no boss panel grew";
    const Rect safe = safeArea(screen.size);
    for (const Ref<Slider>& p : panels)
      if (p && shown(p->gameObject())) {
        const Rect r = p->getComponent<RectTransform>()->screenRect();
        EXPECT_TRUE(inside(r, safe)) << "monster panel at " << describe(r) << " outside " << describe(safe);
      }
    h.shot().writePng(pictureFolder() / fmt::format("boss-panel-{}.png", screen.name));
    GameObject& hud = *h.scene->ui->curtain().gamePlayUI;
    for (const char* name : {"IngameMenu", "RevivePanel", "SuccessBanner", "FailedBanner"}) {
      GameObject& panel = *hud.find(name);
      panel.setActive(true);
      h.redraw();
      const Rect r = panel.getComponent<RectTransform>()->screenRect();
      EXPECT_TRUE(inside(r, safe)) << name << " at " << describe(r) << " outside " << describe(safe);
      panel.setActive(false);
    }
  }
}

}  // namespace
}  // namespace tf::test
