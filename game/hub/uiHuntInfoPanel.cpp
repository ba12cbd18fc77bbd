#include "game/hub/uiHuntInfoPanel.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/data/CataloguePaths.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/JsonHelper.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"

#include <cmath>
#include <cstdlib>

namespace tf {
namespace {

std::vector<std::string> splitSkippingEmpty(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

std::vector<HuntMonsterInfo> readHunt(Assets& assets, const std::string& path) {
  auto records = JsonHelper::FromJson<HuntMonsterInfo>(assets.load<TextAsset>(path)->text);
  assets.unload(typeid(TextAsset), path);  // released right after parsing
  return records;
}

}  // namespace

void uiHuntInfoPanel::reflect(Reflector& r) {
  r.field("home", home);
  r.field("monsterIndex", monsterIndex);
}

int uiHuntInfoPanel::languageIndex() const {
  if (home && home->manager)
    if (PlayerState* p = home->manager->getPlayer()) return p->languageindex;
  return 1;
}

void uiHuntInfoPanel::getHuntInfo(int mapIndex, int localMapIndex, Huntinfo& reference, int boxIndex) {
  if (boxIndex >= 0 && static_cast<std::size_t>(boxIndex) < boxStatus.size())
    boxStatus[static_cast<std::size_t>(boxIndex)] = mapMode ? localMapIndex : mapIndex + 10 * localMapIndex;
  Assets& assets = engine().assets();
  const auto texts = readHunt(assets, CataloguePaths::huntTexts(languageIndex(), mapIndex, localMapIndex));
  const auto common = readHunt(assets, CataloguePaths::mapCommonMonsters(mapIndex));
  const auto own = readHunt(assets, CataloguePaths::huntMonsters(mapIndex, localMapIndex));
  reference.mapIndex = mapIndex;
  reference.loacalHuntIndex = localMapIndex;
  if (!texts.empty()) parseQuestInfo(texts.front().prefabName, reference);
  if (!own.empty()) {
    parseMonsterNumber(static_cast<int>(std::trunc(own.front().yPos)), reference);
    reference.difficulty = static_cast<int>(std::trunc(own.front().xPos));
  }
  reference.monsterInfo.clear();
  if (own.size() > 1) reference.monsterInfo.insert(reference.monsterInfo.end(), own.begin() + 1, own.end());
  if (common.size() > 1) reference.monsterInfo.insert(reference.monsterInfo.end(), common.begin() + 1, common.end());
}

void uiHuntInfoPanel::parseQuestInfo(const std::string& info, Huntinfo& reference) {
  const auto parts = splitSkippingEmpty(info, '/');
  reference.huntName = parts.size() > 0 ? parts[0] : "";
  reference.message = parts.size() > 1 ? parts[1] : "";
  reference.monsterIndex.clear();
  for (std::size_t i = 2; i < parts.size(); ++i) reference.monsterIndex.push_back(std::atoi(parts[i].c_str()));
}

// The counts are written one after another with 0 between them: 102 is [1, 2].
void uiHuntInfoPanel::parseMonsterNumber(int numbers, Huntinfo& reference) {
  reference.mCount.clear();
  for (const std::string& part : splitSkippingEmpty(std::to_string(numbers), '0'))
    reference.mCount.push_back(std::atoi(part.c_str()));
}

}  // namespace tf
