#include "engine/assets/Prefab.h"
#include "engine/input/NullInputSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/Screenshot.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "game/data/EquipmentPaths.h"
#include "tests/game/TestPhone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

constexpr int kW = 900, kH = 600;

// Three hunters side by side on the camera's plain background, each in another armour set
// with its own bow; the picture is kept next to the test binaries as hunter-gear.png.
TEST(HunterLook, ThreeArmourSetsLookDifferent) {
  test::TestPhone phone({"hunter", "look"});
  Engine& engine = phone.engine;
  Input::of(engine).setSource(std::make_shared<NullInputSource>(Vec2{kW, kH}));
  Scene& s = engine.scene();
  phone.addGround(-0.5f, 40);
  GameObject& cam = s.createGameObject("Camera");
  cam.transform().setPosition({0, 1.0f, -10});
  cam.addComponent<Camera>().setOrthographicSize(1.3f);

  const int sets[3] = {0, 13, 14};
  auto prefab = engine.assets().load<Prefab>("Player/Player");
  for (int i = 0; i < 3; ++i) {
    GameObject& h = prefab->instantiate(s);
    h.transform().setPosition({-1.55f + 1.3f * static_cast<float>(i), 0, 0});
    auto* p = h.getComponent<PlayerState>();
    const int code = sets[i];
    p->loadArmor(EquipmentPaths::armor(code), code, 0);
    p->loadWeapon(EquipmentPaths::weapon(code), EquipmentPaths::arrow(code), EquipmentPaths::charge(code), code, 0);
    p->uiToggle("Player", 0.1f);
  }

  OffscreenTarget target(kW, kH);
  ASSERT_TRUE(target.valid());
  RenderSystem::of(engine).setBackend(std::make_shared<SdlRenderBackend>(target.renderer(), engine.config().assetRoot));
  engine.runFrames(45);
  const auto shot = Screenshot::capture(target.renderer());
  RenderSystem::of(engine).setBackend(nullptr);
  ASSERT_TRUE(shot);
  const std::filesystem::path file = std::filesystem::path(TF_BINARY_DIR) / "hunter-gear.png";
  ASSERT_TRUE(shot->writePng(file));

  // Each third of the picture holds one hunter: many pixels off the background, and the
  // mean colour of those pixels differs from one set to the next.
  const Color bg = shot->pixel(5, kH - 5);
  auto off = [&](Color c) { return std::fabs(c.r - bg.r) + std::fabs(c.g - bg.g) + std::fabs(c.b - bg.b) > 0.08f; };
  Color mean[3];
  for (int band = 0; band < 3; ++band) {
    int n = 0;
    float r = 0, g = 0, b = 0;
    for (int x = band * kW / 3; x < (band + 1) * kW / 3; x += 2)
      for (int y = kH / 5; y < kH; y += 2) {
        const Color c = shot->pixel(x, y);
        if (!off(c)) continue;
        ++n;
        r += c.r;
        g += c.g;
        b += c.b;
      }
    EXPECT_GT(n, 1500) << "band " << band;
    mean[band] = n ? Color(r / n, g / n, b / n) : Color();
  }
  for (int i = 0; i < 3; ++i) {
    const Color a = mean[i], c = mean[(i + 1) % 3];
    EXPECT_GT(std::fabs(a.r - c.r) + std::fabs(a.g - c.g) + std::fabs(a.b - c.b), 0.05f) << "bands " << i;
  }
}

}  // namespace
}  // namespace tf
