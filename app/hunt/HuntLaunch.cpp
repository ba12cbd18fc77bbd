/*
 * Checks that a chosen hunt can be played and hands it to the home screen. The check reads the
 * hunt's monster file and the map's common one and looks for missing templates; it runs either on
 * a bare engine before the game exists or on the running one. A start needs the hub to be up,
 * which boot() waits for, and repeats the check itself before it touches the interface.
 */
#include "app/hunt/HuntLaunch.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/data/CataloguePaths.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/JsonHelper.h"
#include "game/data/MonsterTemplates.h"
#include "game/data/TextParts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/UiManager.h"
#include "game/scene/GameScene.h"

#include <filesystem>

namespace tf::app {

std::optional<HuntChoice> HuntChoice::parse(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto map = TextParts::number(text.substr(0, colon)), hunt = TextParts::number(text.substr(colon + 1));
  // "3:12" gives map 3, hunt 12; "9:1" and "3:0" are out of range and refused.
  if (!map || !hunt || *map < 1 || *map > 8 || *hunt < 1) return std::nullopt;
  return HuntChoice{*map, *hunt};
}

// The scene's ui must be set, as it is dereferenced unchecked. The player, the home screen and the
// end of loading are not enough: the left curtain must also have gone inactive.
bool HuntLaunch::boot(Engine& engine, const GameScene& scene, int maxFrames) {
  UiManager& ui = *scene.ui;
  return engine.runUntil(
      [&] {
        return ui.getPlayer() && ui.curtain().home && !UiManager::shared(engine).isLoading && ui.curtain().loadLeft &&
               !ui.curtain().loadLeft->gameObject().activeSelf();
      },
      maxFrames);
}

std::vector<std::string> HuntLaunch::missingTemplates(Engine& engine, const HuntChoice& choice) {
  std::vector<HuntMonsterInfo> spawnList;
  for (const std::string& file :
       {CataloguePaths::huntMonsters(choice.map, choice.hunt), CataloguePaths::mapCommonMonsters(choice.map)}) {
    const auto records = JsonHelper::FromJson<HuntMonsterInfo>(engine.assets().load<TextAsset>(file)->text);
    // The first record of each file is left out, so four records add three monsters. The empty
    // test matters, because begin() + 1 would run past the end of an empty list.
    if (!records.empty()) spawnList.insert(spawnList.end(), records.begin() + 1, records.end());
  }
  return MonsterTemplates::missing(engine.assets(), spawnList);
}

bool HuntLaunch::playable(Engine& engine, const HuntChoice& choice, std::string& error) {
  const std::string file = CataloguePaths::huntMonsters(choice.map, choice.hunt);
  // Tested before loading, so that a hunt that does not exist gets a plain message instead of an
  // asset error.
  if (!std::filesystem::exists(engine.assets().root() / (file + ".json"))) {
    error = "there is no hunt " + std::to_string(choice.hunt) + " on map " + std::to_string(choice.map);
    return false;
  }
  std::vector<std::string> missing;
  try {
    missing = missingTemplates(engine, choice);
  } catch (const AssetError& e) {
    error = e.what();
    return false;
  }
  if (!missing.empty()) {
    error = "hunt " + std::to_string(choice.map) + ":" + std::to_string(choice.hunt) +
            " cannot be played yet; these monsters have no template:";
    for (const std::string& m : missing) error += " " + m;
    return false;
  }
  return true;
}

bool HuntLaunch::playable(const std::filesystem::path& assets, const HuntChoice& choice, std::string& error) {
  EngineConfig config;
  config.assetRoot = assets;
  Engine bare(config);  // assets only: no scene, no network, no advert service
  return playable(bare, choice, error);
}

bool HuntLaunch::start(Engine& engine, const GameScene& scene, const HuntChoice& choice, std::string& error) {
  if (!playable(engine, choice, error)) return false;
  // A missing home object and one of another type both come out null here and share the refusal
  // below.
  auto* home = scene.ui->curtain().home ? dynamic_cast<HomeScreenUi*>(scene.ui->curtain().home.get()) : nullptr;
  if (!home || !home->huntInfoPanelScrip) {
    error = "the home hub has no hunt info panel";
    return false;
  }
  // The panel gets this new component first, and loadEnvironment then takes its arguments from the
  // component's fields, so the two calls cannot change places. Each start adds another Huntinfo to
  // the ui object.
  Huntinfo& info = scene.ui->gameObject().addComponent<Huntinfo>();
  home->huntInfoPanelScrip->getHuntInfo(choice.map, choice.hunt, info, 0);
  home->loadEnvironment(info.mapIndex, info.loacalHuntIndex, info.monsterInfo, info);
  return true;
}

}  // namespace tf::app
