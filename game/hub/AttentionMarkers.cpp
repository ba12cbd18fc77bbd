/*
 * Puts attention markers on hub controls, takes them off again, and records taken hunts in the
 * player's per-map lists. Markers are told apart by child position alone, so adding a child to a
 * marked control shifts what the removals destroy.
 */
#include "game/hub/AttentionMarkers.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/huntflow/UiManager.h"
#include "game/services/progressionManager.h"

#include <algorithm>

namespace tf {
namespace {
constexpr std::size_t kButtonMarker = 2, kMapMarker = 0;
}  // namespace

void AttentionMarkers::removeAttention(Transform& self) {
  if (GameObject* marker = self.gameObject().child(kButtonMarker)) home_.scene().destroy(*marker);
}

void AttentionMarkers::removeAttention2(Transform& self) {
  if (GameObject* marker = self.gameObject().child(kMapMarker)) home_.scene().destroy(*marker);
}

void AttentionMarkers::MarkOnMap(const Huntinfo& info) {
  progressionManager* progression = home_.manager ? home_.manager->progression() : nullptr;
  GameObject* mapButton = home_.gameObject().find("MapButton");
  // Two children or fewer means that no marker hangs here yet, so taking a second hunt does not
  // stack another one.
  if (progression && mapButton && mapButton->childCount() <= kButtonMarker)
    progression->bringUpNotification(*mapButton);
  PlayerState* player = home_.manager ? home_.manager->getPlayer() : nullptr;
  std::vector<int>* taken = player ? AvailableHunts::of(*player, info.mapIndex) : nullptr;
  // Also stops a map outside 1-7 before mapIndex - 1 indexes kMapMarkers below; map 5 reads entry
  // 4, "M6".
  if (!taken) return;
  if (std::find(taken->begin(), taken->end(), info.loacalHuntIndex) == taken->end())
    taken->push_back(info.loacalHuntIndex);
  RectTransform* mapPanel = home_.menus().map.get();
  GameObject* marker =
      mapPanel ? mapPanel->gameObject().find(kMapMarkers[static_cast<std::size_t>(info.mapIndex - 1)]) : nullptr;
  if (progression && marker && marker->childCount() == 0) progression->bringUpNotification(*marker);
}

}  // namespace tf
