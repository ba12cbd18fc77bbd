/*
 * Manages the monsters' health panels and the damage numbers that drive them. create() returns a
 * position in enemyPanels, and setHp, showDamage and close take that index; it stays valid because
 * a closed panel is only hidden, until clear() empties the lists. enemyBossCount runs parallel to
 * enemyPanels, so both must grow and empty together. Growing, shaking and closing are routines on
 * the game manager that check their references again each frame, as the objects can be destroyed
 * in between.
 */
#include "game/huntflow/MonsterPanels.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/huntflow/UiManager.h"

#include <cmath>
#include <limits>
#include <string>

namespace tf {
namespace {
constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
constexpr float kCriticalSize = 1.6f;
constexpr Color kCriticalFace{1.0f, 0.42f, 0.16f, 1};

// The number is made of two texts, its own and that of child 0, which must always read the same.
void setBothTexts(GameObject& number, const std::string& s) {
  if (auto* t = number.getComponent<Text>()) t->setText(s);
  if (GameObject* shadow = number.child(0))
    if (auto* t = shadow->getComponent<Text>()) t->setText(s);
}
}  // namespace

void MonsterPanels::reflect(Reflector& r) {
  r.field("damage", damage);
  r.field("enemyPanel", enemyPanel);
  r.field("criticalSound", criticalSound);
}

// Null comes back both for a bad index, which is logged, and for a panel that no longer exists, so
// callers have to test the result.
Slider* MonsterPanels::panelAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= enemyPanels.size()) {
    log::error("no monster panel {}", index);
    return nullptr;
  }
  return enemyPanels[static_cast<std::size_t>(index)].get();
}

// Starts from a right-hand position scaled by the aspect ratio and moves left past each visible
// panel. At an aspect of 2.1666667, with one boss and one ordinary panel showing, x is 952.25 -
// 166.5 - 99.9 = 685.85. Closed panels are inactive and take no room.
float MonsterPanels::nextX(float aspect) const {
  float x = aspect * 952.25f / 2.1666667f;
  for (std::size_t i = 0; i < enemyPanels.size(); ++i) {
    const Slider* p = enemyPanels[i].get();
    if (p && p->gameObject().activeSelf()) x -= enemyBossCount[i] ? 166.5f : 99.9f;
  }
  return x;
}

int MonsterPanels::create(std::shared_ptr<const Sprite> enemy, bool boss) {
  if (!enemyPanel) {
    log::error("createEnemyPanel: the game manager has no panel template");
    return -1;
  }
  GameObject& panel = enemyPanel->instantiate(ui_.scene(), &ui_.gameObject());
  if (GameObject* frame = panel.child(2))
    if (GameObject* portrait = frame->child(0))
      if (auto* image = portrait->getComponent<Image>()) image->setSprite(std::move(enemy));
  panel.transform().setLocalScale({0, 0, 0});
  const Vec2 screen = Input::of(ui_.engine()).screenSize();
  // Must be worked out before the new panel joins the list, or the panel would make room for
  // itself.
  const float x = nextX(screen.x / screen.y);
  panel.transform().setLocalPosition({x, boss ? 269.0f : 345.0f, 0});
  // These sizes are repeated in closing() and fit the widths in nextX(): 333 * 0.5 = 166.5 and 333
  // * 0.3 = 99.9. Change them together.
  ui_.startRoutine(grow(&panel, boss ? 0.5f : 0.3f));
  enemyPanels.emplace_back(panel.getComponent<Slider>());
  enemyBossCount.push_back(boss);
  return static_cast<int>(enemyPanels.size()) - 1;
}

Routine MonsterPanels::grow(Ref<GameObject> panel, float target) {
  Vec3 velocity;
  // Ends within 0.01 of the target, which smoothing nears ever more slowly; a destroyed panel ends
  // it as well.
  while (panel && panel->transform().localScale().x + 0.01f < target) {
    Transform& t = panel->transform();
    t.setLocalScale(mathf::smoothDamp(t.localScale(), {target, target, target}, velocity, 0.3f, kNoSpeedLimit,
                                      ui_.time().deltaTime()));
    co_await nextFrame();
  }
}

void MonsterPanels::setHp(int index, float ratio) {
  if (Slider* p = panelAt(index)) p->setValue(ratio);
}

void MonsterPanels::showDamage(Vec2 position, int text, int index, float ratio) {
  if (!damage) {
    log::error("damageAppear: the game manager has no damage-number template");
    return;
  }
  GameObject& number = damage->instantiate(ui_.scene(), &ui_.gameObject());
  setBothTexts(number, std::to_string(text));
  number.transform().setPosition({position.x, position.y + 0.5f, 0});
  number.transform().setLocalScale({0, 0, 0});
  latest_ = &number;
  // The position as given, without the half unit of lift, because markCritical() compares it with
  // the position its own caller passes.
  latestAt_ = position;
  // Shared with the running routine, so a later change of size reaches a number that is already
  // growing.
  latestLook_ = std::make_shared<NumberLook>();
  ui_.startRoutine(MonsterPanels::number(&number, latestLook_, index, ratio));
}

// Has to follow the showDamage() of the same hit: only the latest number can be marked, and only
// if the positions are within 0.001 of each other (1e-6 squared).
void MonsterPanels::markCritical(Vec2 position) {
  if (!latest_ || !latestLook_ || (latestAt_ - position).lengthSquared() > 1e-6f) return;
  latestLook_->size = kCriticalSize;
  if (GameObject* face = latest_->child(0))
    if (auto* t = face->getComponent<Text>()) t->setColor(kCriticalFace);
  if (criticalSound) {
    // Stopped first so that a second critical hit starts the sound from the beginning.
    criticalSound->stop();
    criticalSound->play();
  }
}

// Several numbers may drive one panel at once; each smooths toward its own ratio and the last
// to finish sets the value.
Routine MonsterPanels::number(Ref<GameObject> number, std::shared_ptr<NumberLook> look, int index, float ratio) {
  Ref<Slider> panel;
  // -1 means a number without a panel; it is kept from panelAt(), which would log it as an error.
  if (index != -1) panel = panelAt(index);
  const Vec3 rest = panel ? panel->transform().localPosition() : Vec3{};
  Vec3 velocity;
  float valueVelocity = 0;
  // The size is read anew each frame because markCritical() may raise it. Growth ends at 95
  // percent, so at a scale of 0.95, or 1.52 for a critical hit.
  while (number && number->transform().localScale().x < 0.95f * look->size) {
    const float dt = ui_.time().deltaTime();
    Transform& t = number->transform();
    const float s = look->size;
    t.setLocalScale(mathf::smoothDamp(t.localScale(), {s, s, s}, velocity, 0.2f, kNoSpeedLimit, dt));
    if (panel) {
      panel->setValue(mathf::smoothDamp(panel->value(), ratio, valueVelocity, 0.2f, kNoSpeedLimit, dt));
      // Swings the panel up to 5 units to either side of its resting place while the number grows.
      const float shake = 5.0f * std::sin(100.0f * static_cast<float>(ui_.time().time()));
      panel->transform().setLocalPosition({rest.x + shake, rest.y, rest.z});
    }
    co_await nextFrame();
  }
  if (panel) {
    // Smoothing stops short of the ratio and the shake ends at a random offset, so both are set to
    // their exact end values.
    panel->setValue(ratio);
    panel->transform().setLocalPosition(rest);
  }
  // Velocity left over from growing would otherwise push the number larger before it shrinks.
  velocity = {};
  while (number && number->transform().localScale().x > 0.05f) {
    Transform& t = number->transform();
    t.setLocalScale(
        mathf::smoothDamp(t.localScale(), {0, 0, 0}, velocity, 0.2f, kNoSpeedLimit, ui_.time().deltaTime()));
    co_await nextFrame();
  }
  if (number) ui_.scene().destroy(*number);
}

void MonsterPanels::close(int index) { ui_.startRoutine(closing(index)); }

// Closings take turns: each one records and moves the panels after it, and two at once would
// overwrite each other's positions.
Routine MonsterPanels::closing(int index) {
  while (panelDownInProgress) co_await nextFrame();
  // Looked up only after the wait, since clear() may have emptied the list in the meantime.
  Ref<Slider> panel = panelAt(index);
  if (!panel) co_return;
  panelDownInProgress = true;
  const auto first = static_cast<std::size_t>(index) + 1;
  // Where the later panels stood before the slide, so that their final places don't depend on the
  // sum of many small steps.
  std::vector<Vec3> recorded;
  for (std::size_t i = first; i < enemyPanels.size(); ++i)
    recorded.push_back(enemyPanels[i] ? enemyPanels[i]->transform().localPosition() : Vec3{});
  const float s = enemyBossCount[static_cast<std::size_t>(index)] ? 0.5f : 0.3f;
  Vec3 velocity;
  while (panel && panel->transform().localScale().x - 0.01f > 0) {
    Transform& t = panel->transform();
    const float before = t.localScale().x;
    t.setLocalScale(
        mathf::smoothDamp(t.localScale(), {0, 0, 0}, velocity, 0.3f, kNoSpeedLimit, ui_.time().deltaTime()));
    // The neighbours close the gap at the pace of the shrinking: a scale going from 0.5 to 0.4
    // moves them 33.3 to the right.
    const float shift = 333.0f * (before - t.localScale().x);
    for (std::size_t i = first; i < enemyPanels.size(); ++i)
      if (Slider* later = enemyPanels[i].get())
        later->transform().setLocalPosition(later->transform().localPosition() + Vec3{shift, 0, 0});
    co_await nextFrame();
  }
  // Puts the later panels exactly one panel width from their recorded places, 166.5 for a boss.
  // Panels added during the slide have no record and are left out by the second condition.
  for (std::size_t i = first; i < enemyPanels.size() && i - first < recorded.size(); ++i)
    if (Slider* later = enemyPanels[i].get())
      later->transform().setLocalPosition(recorded[i - first] + Vec3{333.0f * s, 0, 0});
  // Hidden, not removed: erasing the entry would shift the indices that callers hold for later
  // panels.
  if (panel) panel->gameObject().setActive(false);
  // Lets the next waiting closing start.
  panelDownInProgress = false;
}

// Every index handed out by create() is void after this, and numbering starts again at 0.
void MonsterPanels::clear() {
  for (const Ref<Slider>& p : enemyPanels)
    if (p) ui_.scene().destroy(p->gameObject());
  enemyPanels.clear();
  enemyBossCount.clear();
}

}  // namespace tf
