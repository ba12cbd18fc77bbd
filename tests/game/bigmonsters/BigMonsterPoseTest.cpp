// What a player sees of a big monster's attacks: every attack's wind-up pose is drawn apart from
// the monster at rest, and the rage shows. The pictures are written to a folder (printed) so
// that they can be looked at.
#include "engine/animation/Animator.h"
#include "engine/character/CharacterController2D.h"
#include "engine/platform/OffscreenRun.h"
#include "game/monsters/BigMonsterAttacker.h"
#include "tests/TempFolder.h"
#include "tests/game/monsters/DamagePhone.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <memory>

namespace tf::test {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface picture(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  return Surface(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, &SDL_FreeSurface);
}

// How many pixels of two pictures of one size are plainly different.
long changedPixels(const SDL_Surface& a, const SDL_Surface& b) {
  long changed = 0;
  const auto* pa = static_cast<const Uint8*>(a.pixels);
  const auto* pb = static_cast<const Uint8*>(b.pixels);
  for (int i = 0; i < a.h * a.pitch; i += 4) {
    const int d = std::abs(pa[i] - pb[i]) + std::abs(pa[i + 1] - pb[i + 1]) + std::abs(pa[i + 2] - pb[i + 2]);
    if (d > 60) ++changed;
  }
  return changed;
}

struct Pose {
  const char* word;
  float windup;  // seconds into the attack that show its wind-up
};

TEST(BigMonsterPoses, EveryAttackWindsUpVisiblyAndTheRageShows) {
  DamagePhone phone("poses");
  phone.network->registerPrefab(phone.engine.assets().load<Prefab>("Monsters/Big/Thornhide"));
  ASSERT_TRUE(phone.boot());
  phone.hunt(-6);
  const std::filesystem::path folder = freshTempFolder("big-poses");
  std::cout << "pictures in " << folder << "\n";
  const Vec2 size{640, 360};
  const Pose poses[] = {{"WeakAttack", 0.35f},   {"NormalAttack1", 0.6f},  {"NormalAttack2", 0.55f},
                        {"ChargeAttack1", 0.6f}, {"ChargeAttack2", 0.45f}, {"Rage", 0.5f}};
  for (const Pose& p : poses) {
    GameObject& go = phone.network->instantiate(*phone.network->findPrefab("Monsters/Big/Thornhide"));
    go.transform().setPosition({1, 0, 0});
    auto& m = *go.getComponent<BigMonsterAttacker>();
    m.controller->Flip();
    m.autoStub = true;
    phone.network->spawn(go);
    const auto rest = folder / (std::string(p.word) + "-rest.png");
    const auto windup = folder / (std::string(p.word) + ".png");
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, size, 30, rest));
    m.getComponent<Animator>()->setBool(p.word, true);
    if (std::string(p.word) == "Rage") m.inRage = true;
    ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, size, static_cast<int>(p.windup * 60), windup));
    const Surface a = picture(rest), b = picture(windup);
    ASSERT_TRUE(a && b);
    // The monster covers about a tenth of the picture; its wind-up moves a good part of it.
    EXPECT_GT(changedPixels(*a, *b), static_cast<long>(size.x * size.y * 0.01)) << p.word;
    phone.engine.scene().destroy(go);
    phone.engine.runFrames(2);
  }
}

}  // namespace
}  // namespace tf::test
