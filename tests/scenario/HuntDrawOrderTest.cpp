// What the hunt draws over what, in the game's real scene and the SDL renderer: an arrow and its
// trail over the scenery for the whole flight, the hunter's aim line over the monster it aims
// at, and the weather under the interface.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "game/huntflow/IngameMenu.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/EnvironmentState.h"
#include "game/monsters/targetHitZone.h"
#include "game/player/ArrowMovement.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "game/player/PlayerVitals.h"
#include "game/player/PositionConstraint.h"
#include "game/player/WeaponCharge.h"
#include "tests/scenario/OffscreenHunt.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tf::test {
namespace {

// Judges visibility by leaving things out: a hunt is started offscreen, brought to the wanted
// moment by played touches or by setting objects directly, and drawn once whole and once without
// the object in question. Pixels that differ between the two pictures are the ones where that
// object really shows, so a hidden object gives a count near zero. The tests ask for a minimum
// count where something must be seen, and for exactly zero where the weather must not show. Both
// pictures have to come from the same moment, so no frames are run between them.
constexpr Vec2 k720p{1280, 720};

int changedAnywhere(const Screenshot& a, const Screenshot& b) {
  return changedPixels(a, b, {0, 0, static_cast<float>(a.width()), static_cast<float>(a.height())});
}

// Pulling from the right half of the screen down and to the left, held while the bow charges,
// then let go: an arrow up and to the right.
InputTimeline aimedShot(double hold) {
  // Times are in seconds. The finger goes down at 0, makes six equal moves of about (-41.7, -20)
  // up to 0.12, then rests until 0.12 + hold; a hold of 0.6 lets go at 0.72.
  InputTimeline t;
  const Vec2 from{700, 370}, to{450, 250};
  t.events.push_back({0.0, 0, TouchPhase::Began, from});
  for (int k = 1; k <= 6; ++k) t.events.push_back({0.02 * k, 0, TouchPhase::Moved, from + (to - from) * (k / 6.0f)});
  t.events.push_back({0.12 + hold, 0, TouchPhase::Ended, to});
  return t;
}

PlayerMovement& hunter(OffscreenHunt& h) { return *h.scene->ui->getPlayer()->getComponent<PlayerMovement>(); }

// Gives the first active arrow whose inattck is set, or null when there is none, so callers wait
// for a non-null result before they dereference it.
ArrowMovement* arrowInFlight(OffscreenHunt& h) {
  for (ArrowMovement* a : h.engine.scene().findObjectsOfType<ArrowMovement>())
    if (a->gameObject().activeInHierarchy() && a->inattck) return a;
  return nullptr;
}

TEST(HuntDrawOrder, AnArrowAndItsTrailAreDrawnForTheWholeFlight) {
  OffscreenHunt h("arrow-flight", k720p);
  ASSERT_TRUE(h.start("1:1"));
  h.play(aimedShot(0.6));
  ASSERT_TRUE(h.engine.runUntil([&] { return arrowInFlight(h) != nullptr; }, 120)) << "no arrow left the bow";
  // The search is repeated with no frame run since the wait succeeded, so it finds an arrow again.
  ArrowMovement& arrow = *arrowInFlight(h);
  GameObject& sprite = *arrow.gameObject().child(0);
  GameObject& trail = arrow.effect->gameObject();
  int framesSeen = 0, trailSeen = 0;
  // Stops after 90 frames or as soon as the arrow's attack ends, whichever comes first.
  for (int frame = 0; frame < 90 && arrow.inattck; ++frame) {
    h.engine.frame();
    const Vec2 at = h.pixelOf(arrow.transform().position());
    // An arrow within 10 pixels of an edge may be cut off and change too few pixels, so the frame
    // is skipped and raises neither counter.
    if (at.x < 10 || at.y < 10 || at.x > k720p.x - 10 || at.y > k720p.y - 10) continue;  // out of view
    const Screenshot full = h.shot();
    EXPECT_GT(changedAnywhere(full, h.without(sprite)), 15)
        << "arrow not drawn at frame " << frame << ", pixel " << at.x << ", " << at.y;
    // A trail needs some movement behind it before it has any length, so the first three frames
    // are not held against it.
    if (frame >= 3) {
      EXPECT_GT(changedAnywhere(full, h.without(trail)), 10) << "trail not drawn at frame " << frame;
      ++trailSeen;
    }
    if (frame == 6) full.writePng(pictureFolder() / "arrow-in-flight.png");
    ++framesSeen;
  }
  // Without these two minimums the test would pass when every frame had been skipped as out of
  // view.
  EXPECT_GT(framesSeen, 10) << "the arrow should be in view for a good part of its flight";
  EXPECT_GT(trailSeen, 5);
}

TEST(HuntDrawOrder, AnArrowStuckInAMonsterStaysInSight) {
  OffscreenHunt h("arrow-stuck", k720p);
  ASSERT_TRUE(h.start("1:1"));
  h.play(aimedShot(0.4));
  ASSERT_TRUE(h.engine.runUntil([&] { return arrowInFlight(h) != nullptr; }, 120)) << "no arrow left the bow";
  ArrowMovement& arrow = *arrowInFlight(h);
  const std::vector<targetHitZone*> zones = h.engine.scene().findObjectsOfType<targetHitZone>();
  ASSERT_FALSE(zones.empty());
  targetHitZone& zone = *zones.front();
  GameObject& monster = zone.enemy->gameObject();
  // The monster steps into the arrow's way.
  const bool stuck = h.engine.runUntil(
      [&] {
        // The arrow gains a parent when it sticks, which ends the wait.
        if (arrow.gameObject().parent()) return true;
        // The point the arrow reaches in 0.03 seconds at its present speed: at 20 units a second,
        // 0.6 units ahead.
        const Vec3 ahead = arrow.transform().position() + Vec3(arrow.rb->velocity() * 0.03f);
        // The zone is not at the monster's origin, so the root is placed to bring the zone onto
        // the point. With the zone at (5, 2), the root at (4, 0) and the point at (10, 3), the
        // offset is (1, 2) and the root goes to (9, 1).
        const Vec3 offset = zone.transform().position() - monster.transform().position();
        monster.transform().setPosition(ahead - offset);
        return false;
      },
      60);
  ASSERT_TRUE(stuck) << "the arrow never struck the monster";
  h.engine.runFrames(20);
  // Checked after 20 more frames: the arrow must still hang on the very zone that was put in its
  // way, not on another one.
  ASSERT_EQ(arrow.gameObject().parent(), &zone.gameObject());
  const Screenshot full = h.shot();
  full.writePng(pictureFolder() / "arrow-stuck.png");
  EXPECT_GT(changedAnywhere(full, h.without(*arrow.gameObject().child(0))), 15) << "the stuck arrow is hidden";
}

TEST(HuntDrawOrder, TheAimLineIsDrawnOverTheMonsterAimedAt) {
  OffscreenHunt h("aim-line", k720p);
  ASSERT_TRUE(h.start("1:1"));
  PlayerMovement& m = hunter(h);
  // Every visual of the local hunter's movement sorts with his body, over the monsters.
  std::vector<std::pair<const char*, const GameObject*>> visuals = {
      {"trail", &m.trail->gameObject()},
      {"aim line", &m.bow().arrowTrajectory->gameObject()},
      {"shadow", &m.shadow->gameObject()},
      {"front leg dust", &m.frontleg->gameObject()},
      {"back leg dust", &m.backleg->gameObject()}};
  for (const Ref<Transform>& a : m.bow().arrows) visuals.push_back({"quiver arrow", &a->gameObject()});
  for (const Transform* holder : {m.bow().arrowEffect.get(), &m.bow().charge->transform()})
    for (const ParticleSystem* p : holder->gameObject().getComponentsInChildren<ParticleSystem>(true))
      visuals.push_back({"charge effect", &p->gameObject()});
  for (const auto& [what, go] : visuals) EXPECT_EQ(go->sortingLayer(), "Player") << what << " " << go->name();
  // The finger stays down until 3.12 seconds, so the bow is still drawn while the line is awaited
  // and photographed.
  h.play(aimedShot(3.0));
  LineRenderer* line = m.bow().arrowTrajectory.get();
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(h.engine.runUntil([&] { return line->gameObject().activeInHierarchy(); }, 120)) << "no aim line";
  h.engine.runFrames(10);
  ASSERT_TRUE(line->gameObject().activeInHierarchy());
  const std::vector<EnemyState*> monsters = h.engine.scene().findObjectsOfType<EnemyState>();
  ASSERT_FALSE(monsters.empty());
  // The monster stands across the line half way along it, the line through its body.
  EnemyState& monster = *monsters.front();
  // With at least ten points, the one at half the count lies well inside the line, not at an end.
  ASSERT_GE(line->positionCount(), 10);
  const Vec3 middle = line->getPosition(line->positionCount() / 2);
  monster.transform().setPosition({middle.x, middle.y - 0.4f, monster.transform().position().z});
  const Screenshot full = h.redraw();
  full.writePng(pictureFolder() / "aim-line-over-monster.png");
  const Screenshot noLine = h.without(line->gameObject()), noMonster = h.without(monster.gameObject());
  int lineOverMonster = 0, monsterPixels = 0;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x) {
      const Rect px{static_cast<float>(x), static_cast<float>(y), 1, 1};
      // Leaving the monster out changes nothing here, so the pixel does not show him and says
      // nothing about the order.
      if (changedPixels(full, noMonster, px) == 0) continue;
      ++monsterPixels;
      // Counts a pixel only when the line changes it as well as the monster; under an opaque part
      // of the monster, leaving the line out would change nothing.
      lineOverMonster += changedPixels(full, noLine, px);
    }
  ASSERT_GT(monsterPixels, 200) << "the monster should be in the picture";
  EXPECT_GT(lineOverMonster, 20) << "the aim line is hidden by the monster";
}

// The weather of the rain forest and the snow field, the HUD during play and the panels that
// open over the hunt: not one pixel of the interface changes when the weather is left out.
TEST(HuntDrawOrder, RainAndSnowFallUnderTheHudAndThePanels) {
  for (const char* hunt : {"5:1", "7:1"}) {
    SCOPED_TRACE(hunt);
    OffscreenHunt h(std::string("weather-") + hunt[0], k720p);
    ASSERT_TRUE(h.start(hunt));
    h.engine.runFrames(120);  // the sky full of it
    auto* environment = h.engine.scene().findObjectOfType<EnvironmentState>();
    ASSERT_NE(environment, nullptr);
    std::vector<const GameObject*> weather;
    // Entries of the effect list may be empty and are passed over.
    for (const Ref<ParticleSystem>& p : environment->environmentEffect)
      if (p) weather.push_back(&p->gameObject());
    ASSERT_FALSE(weather.empty());
    const auto isWeather = [&](const DrawItem& i) {
      return std::any_of(weather.begin(), weather.end(),
                         [&](const GameObject* w) { return OffscreenHunt::isUnder(i.source, *w); });
    };
    GameObject& hud = *h.scene->ui->curtain().gamePlayUI;
    const auto check = [&](GameObject& shown, const char* what) {
      // Three pictures are compared: full has everything, dry lacks the weather, bare lacks both
      // the weather and the element being checked.
      const Screenshot full = h.redraw(), dry = h.without(isWeather);
      const Screenshot bare =
          h.without([&](const DrawItem& i) { return isWeather(i) || OffscreenHunt::isUnder(i.source, shown); });
      // If no weather were visible, the zero expected below would prove nothing.
      EXPECT_GT(changedPixels(full, dry, {0, 0, k720p.x, k720p.y}), 500) << "no weather to be seen";
      // Where the interface shows (not through its rounded corners or cut-outs), the weather
      // changes nothing.
      const Rect edge = shown.getComponent<RectTransform>()->screenRect();
      int over = 0;
      // The element's rectangle is clipped to the picture, since it may reach past the edges: x
      // from -12.5 with a width of 300 is scanned from 0 to 286.
      for (int y = std::max(0, static_cast<int>(edge.y));
           y < std::min(full.height(), static_cast<int>(edge.y + edge.height)); ++y)
        for (int x = std::max(0, static_cast<int>(edge.x));
             x < std::min(full.width(), static_cast<int>(edge.x + edge.width)); ++x) {
          const Rect px{static_cast<float>(x), static_cast<float>(y), 1, 1};
          // Dry against bare tells whether the element shows at this pixel, full against dry
          // whether the weather does; both together add one.
          over += changedPixels(dry, bare, px) > 0 && changedPixels(full, dry, px) > 0;
        }
      EXPECT_EQ(over, 0) << "the weather shows over " << what << " " << shown.name();
    };
    for (std::size_t i = 0; i < hud.childCount(); ++i)
      if (hud.child(i)->activeInHierarchy() && hud.child(i)->transform().localScale().x != 0)
        check(*hud.child(i), "the HUD's");
    h.scene->ui->inGameMenuToggle(true);
    check(h.scene->ui->ingGameMenu->gameObject(), "the pause menu");
    // The menu is closed again before the panels are checked, so that each is looked at without
    // it.
    h.scene->ui->inGameMenuToggle(false);
    for (const char* panel : {"RevivePanel", "SuccessBanner", "FailedBanner"}) {
      GameObject* p = hud.find(panel);
      ASSERT_NE(p, nullptr) << panel;
      p->setActive(true);
      check(*p, "the panel");
      if (std::string(panel) == "RevivePanel")
        h.redraw().writePng(pictureFolder() / (std::string("weather-under-panel-") + hunt[0] + ".png"));
      // Hidden again so that the next panel is not drawn together with this one.
      p->setActive(false);
    }
  }
}

// The hunter's poison cloud and stun stars show over the world he stands in.
TEST(HuntDrawOrder, TheHuntersPoisonAndStunAreInSight) {
  OffscreenHunt h("status-effects", k720p);
  ASSERT_TRUE(h.start("1:1"));
  PlayerVitals& vitals = h.scene->ui->getPlayer()->vitals();
  for (GameObject* effect : {vitals.poisonEffect.get(), vitals.sunnedSEffect.get()}) {
    ASSERT_NE(effect, nullptr);
    SCOPED_TRACE(effect->name());
    effect->setActive(true);
    // Gives the effect time to put out particles before the picture is taken.
    h.engine.runFrames(30);
    const Screenshot full = h.shot();
    full.writePng(pictureFolder() / ("status-" + effect->name() + ".png"));
    EXPECT_GT(changedAnywhere(full, h.without(*effect)), 30) << "hidden";
    // Switched off so that the next effect is measured alone.
    effect->setActive(false);
  }
}

}  // namespace
}  // namespace tf::test
