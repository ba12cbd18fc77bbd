#pragma once
// One phone for hunter scenarios: the headless engine over the game's own assets (the player
// prefab, its animator and gear), hosting a network game whose player is the hunter, with a
// ground to stand on, a follow camera, scripted touches and a profile folder of its own.
#include "engine/animation/AnimationModule.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioModule.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraModule.h"
#include "engine/camera/FollowCamera.h"
#include "engine/character/CharacterModule.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/net/NetworkManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiModule.h"
#include "game/data/ProfileFile.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/scene/GameComponents.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerState.h"
#include "tests/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tf::test {

inline std::filesystem::path hunterFolder(const std::string& name) { return tf::test::freshTempFolder("hunter-" + name); }


struct HunterPhone {
  static constexpr float kWidth = 1000, kHeight = 500;

  Engine engine;
  net::NetworkManager* manager = nullptr;
  FollowCamera* camera = nullptr;
  std::filesystem::path folder;

  static EngineConfig config(const std::string& name) {
    EngineConfig c;
    c.name = name;
    c.assetRoot = TF_ASSET_DIR;
    c.seed = 7;
    c.clock = [] { return *DateTime::fromParts(2026, 12, 21, 10, 0, 0); };
    return c;
  }

  explicit HunterPhone(const std::string& name) : engine(config(name)), folder(hunterFolder(name)) {
    registerGameComponents(engine);
    engine.slot<ProfileFile::Settings>().folder = folder;
    Input::of(engine).setSource(fingers);
    Scene& s = engine.scene();
    GameObject& ground = s.createGameObject("Ground");
    ground.setLayer(engine.settings().layerIndex("Ground"));
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider2D>().setSize({400, 1});
    GameObject& cam = s.createGameObject("Camera");
    cam.addComponent<Camera>();
    camera = &cam.addComponent<FollowCamera>();
    camera->setScreenX(0.2f);
    manager = &s.createGameObject("Network").addComponent<net::NetworkManager>();
    manager->settings().address = "127.0.0.1";
    manager->settings().port = 0;
    manager->setPlayerPrefab(engine.assets().load<Prefab>("Player/Player"));
  }

  // Scripted fingers that a test can add to as it goes; fingers already down stay down.
  class LiveTouches final : public InputSource {
   public:
    void poll(double now, std::vector<TouchEvent>& out) override {
      now_ = now;
      std::stable_sort(queued_.begin(), queued_.end(), [](const TouchEvent& a, const TouchEvent& b) { return a.time < b.time; });
      std::size_t n = 0;
      while (n < queued_.size() && queued_[n].time <= now) out.push_back(queued_[n++]);
      queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::optional<Vec2> screenSize() const override { return Vec2{kWidth, kHeight}; }
    void add(std::vector<TouchEvent> events) {
      for (TouchEvent& e : events) {
        e.time += now_;
        queued_.push_back(e);
      }
    }

   private:
    double now_ = 0;
    std::vector<TouchEvent> queued_;
  };
  std::shared_ptr<LiveTouches> fingers = std::make_shared<LiveTouches>();

  // More scripted touches; their times count from now.
  void touches(std::vector<TouchEvent> events) { fingers->add(std::move(events)); }

  bool host() { return manager->startHost(); }

  PlayerState* local() {
    for (PlayerState* p : engine.scene().findObjectsOfType<PlayerState>())
      if (p->isLocalPlayer()) return p;
    return nullptr;
  }
  std::vector<PlayerState*> players() { return engine.scene().findObjectsOfType<PlayerState>(); }

  // Hosts alone and lets the hunter land on the ground with hunt input live.
  PlayerState* startHunting() {
    if (!host()) return nullptr;
    if (!engine.runUntil([&] { return local() != nullptr; }, 10)) return nullptr;
    PlayerState* p = local();
    p->uiToggle("Player", 0.1f);
    PlayerMovement::shared(engine).gameStart = true;
    engine.runFrames(30);
    return p;
  }

  PlayerMovement& movement() { return *local()->getComponent<PlayerMovement>(); }
  CorvaneTouchSyn& syn() { return *local()->getComponent<CorvaneTouchSyn>(); }

  // Pixels of a screen fraction.
  static Vec2 at(float fx, float fy) { return {fx * kWidth, fy * kHeight}; }
};

inline TouchEvent touch(double t, int finger, TouchPhase phase, Vec2 pos) { return {t, finger, phase, pos}; }

}  // namespace tf::test
