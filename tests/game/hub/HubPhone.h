#pragma once
// One phone for home-hub scenarios: the game manager and the home hub from the real "UI"
// prefabs, small item catalogues, the hunt files and a camera; fingers tap the hub's buttons.
// The profile is written before boot.
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/services/progressionManager.h"
#include "tests/game/AssetOverlay.h"
#include "tests/game/TestPhone.h"

#include <functional>
#include <string>

namespace tf::test {

// The game's interface prefabs and what the hub loads, over small catalogues, once per test process.
inline const std::filesystem::path& hubAssets() {
  static const AssetOverlay overlay = [] {
    const std::filesystem::path assets = TF_ASSET_DIR, fixtures = TF_FIXTURE_DIR;
    AssetOverlay o("hub");
    o.link("ProjectSettings.json", assets / "ProjectSettings.json");  // the hub sorts its canvas on "UI"
    o.link("UI", assets / "UI").link("Monsters/Portraits", assets / "Monsters/Portraits");
    for (const char* f : {"Environment", "Monster.sprite", "OtherMonster.sprite"}) o.link(f, fixtures / "core" / f);
    o.mirror(fixtures / "core/OtherItems", "OtherItems").mirror(fixtures / "game/OtherItems", "OtherItems");
    for (const char* table : {"English.json", "Chinese.json", "ChineseT.json", "Japanese.json", "bookInfo1.json",
                              "bookInfo2.json", "bookInfo3.json", "bookInfo4.json"})
      o.link(std::filesystem::path("OtherItems") / table, assets / "OtherItems" / table);
    o.link("OtherItems/baits", assets / "OtherItems/baits");
    o.mirror(fixtures / "game/Player", "Player").link("Player/Equip", fixtures / "core/OtherItems/material");
    o.link("Player/Icons", assets / "Player/Icons");
    // Map 4 gains a hunt whose header packs two counts around a 0 and a difficulty above five.
    o.mirror(assets / "HuntInfo1", "HuntInfo1", {"Map4"}).mirror(assets / "HuntInfo1/Map4", "HuntInfo1/Map4");
    o.link("HuntInfo1/Map4/Hunt26.json", fixtures / "core/HuntInfo1/Map4/Hunt26.json");
    // The monsters that have templates, so that the hunts of them can be started from the hub.
    for (const char* m : {"Monsters/Small", "Monsters/Big", "Hazards"}) o.link(m, assets / m);
    return o;
  }();
  return overlay.root();
}

struct HubPhone : TestPhone {
  // The profile the phone boots with: a named player on the newest profile's defaults, past the
  // story's staged steps, so that no story message opens a menu at the start.
  explicit HubPhone(const std::string& name, const std::function<void(PlayerData&)>& profile = {},
                    const std::filesystem::path& assets = hubAssets())
      : TestPhone({"hub", name, assets}) {
    PlayerData data = ProfileDefaults::newProfile(engine.utcNow());
    data.playername = "Ren";
    data.tutorialState = -1;
    if (profile) profile(data);
    ProfileFile::save(engine, data);
    addFingers();
    addCamera();
    addAdvertService({0.5f, 3.0f, true});
    addNetwork(figureTemplate());
    addMapControllers();
    addAdvertComponent();
    addGameManager();
  }

  // A networked player with the profile side and the hunter's first children, so that what
  // it wears sits where the real one's does (armour child 3, bow child 4).
  std::shared_ptr<const Prefab> figureTemplate() {
    auto player = engine.scene().createTemplate("Player");
    player->addComponent<net::NetworkIdentity>();
    player->addComponent<PlayerState>();
    player->addComponent<CorvaneTouchSyn>();
    for (const char* part : {"Body", "Shadow", "Aim"}) player->appendTemplateChild(engine.scene().createTemplate(part));
    return std::make_shared<Prefab>("Test/Player", std::move(player));
  }

  HomeScreenUi& hub() { return *dynamic_cast<HomeScreenUi*>(ui->curtain().home.get()); }
  HubMenus& menus() { return hub().menus(); }
  GameObject& at(const std::string& path) {
    GameObject* go = hub().gameObject().find(path);
    if (!go) throw std::runtime_error("the hub has no " + path);
    return *go;
  }
  float x(const std::string& path) { return at(path).transform().localPosition().x; }

  // A finger taps the middle of the control, and the frames until the tap has landed pass.
  void tap(const std::string& path) {
    const Vec2 p = at(path).getComponent<RectTransform>()->screenRect().center();
    touches({touch(0, 0, TouchPhase::Began, p), touch(0.04, 0, TouchPhase::Ended, p)});
    engine.runFrames(4);
  }
  // A finger presses the control `fraction` of the way across it from its left edge.
  void tapAcross(const std::string& path, float fraction) {
    const Rect r = at(path).getComponent<RectTransform>()->screenRect();
    const Vec2 p{r.x + fraction * r.width, r.center().y};
    touches({touch(0, 0, TouchPhase::Began, p), touch(0.04, 0, TouchPhase::Ended, p)});
    engine.runFrames(4);
  }
  const std::string& text(const std::string& path) { return at(path).getComponent<Text>()->text(); }
  // A label of the game manager (HUD and in-hunt menu), which lives outside the hub.
  const std::string& managerText(const std::string& path) {
    GameObject* go = ui->gameObject().find(path);
    if (!go || !go->getComponent<Text>()) throw std::runtime_error("the game manager has no label " + path);
    return go->getComponent<Text>()->text();
  }
  // The last interface sound was the error clip of a refusal.
  bool errorClipPlayed() {
    const HubAudio& audio = hub().audio();
    return audio.UIsoundSource->clip() == audio.UISounds[HubAudio::kErrorSound];
  }
  // Long enough for any slide of the hub to end (a slide takes about a second).
  void settle() { engine.runFrames(150); }
};

}  // namespace tf::test
