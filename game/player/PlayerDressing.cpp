/*
 * Puts the gear and skills another phone reports onto this phone's copy of that player. dress
 * handles a later change and startCopy the first appearance; both go through wear, which loads the
 * gear or puts the old codes back when loading fails. Skills are then merged and the statistics
 * rebuilt if the catalogues are present. The display layer comes last and is numbered from the
 * roster's count.
 */
#include "game/player/PlayerDressing.h"

#include "engine/assets/AssetError.h"
#include "engine/log/Log.h"
#include "engine/log/RepeatLimiter.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/scene/Scene.h"
#include "game/data/EquipmentPaths.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/EquipmentCatalogues.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerState.h"
#include "game/player/SkillText.h"

#include <algorithm>

namespace tf::PlayerDressing {
namespace {

PlayerRoster* roster(PlayerState& p) { return p.scene().findObjectOfType<PlayerRoster>(); }

// The other phone may send codes as often as it likes: its refusals are rate-limited.
template <class... A> void refuse(PlayerState& p, fmt::format_string<A...> f, A&&... a) {
  if (log::RepeatLimiter* lines = p.identity() ? p.identity()->repeats() : nullptr)
    lines->error(fmt::format("player {}", p.netId()), f, std::forward<A>(a)...);
  else
    log::error(f, std::forward<A>(a)...);
}

// The codes come from another phone: one that names no gear of ours is logged and the copy
// keeps what it wears.
bool wear(PlayerState& p, int armorCode, int weaponCode) {
  if (armorCode < 0 || weaponCode < 0) {
    refuse(p, "Player {}: equipment codes {} and {} name no gear; the copy keeps its outfit", p.netId(), armorCode,
           weaponCode);
    return false;
  }
  // Kept so that a failed load can put the old codes back.
  const int wornArmor = p.equipedArmor, wornWeapon = p.equipedWeapon;
  p.equipedArmor = armorCode;
  p.equipedWeapon = weaponCode;
  try {
    // The last argument is the code divided by 100 without remainder, so 203 gives 2.
    p.loadArmor(EquipmentPaths::armor(armorCode), armorCode, armorCode / 100);
    p.loadWeapon(EquipmentPaths::weapon(weaponCode), EquipmentPaths::arrow(weaponCode),
                 EquipmentPaths::charge(weaponCode), weaponCode, weaponCode / 100);
  } catch (const AssetError& e) {
    refuse(p, "Player {}: cannot wear armour {} and bow {}: {}", p.netId(), armorCode, weaponCode, e.what());
    p.equipedArmor = wornArmor;
    p.equipedWeapon = wornWeapon;
    return false;
  }
  return true;
}

const EquipmentCatalogues* catalogues(const PlayerState& p) {
  return p.scene().findObjectOfType<EquipmentCatalogues>(true);
}

// False without catalogues, in which case the statistics stay as they are.
bool rebuild(PlayerState& p) {
  const EquipmentCatalogues* home = catalogues(p);
  return home && p.applyWornStatistics(*home);
}

// With two players in the roster the layer is "ClientPlayer2"; without a roster it is
// "ClientPlayer0".
void showAsCoPlayer(PlayerState& p) {
  PlayerRoster* players = roster(p);
  const std::string layer = "ClientPlayer" + std::to_string(players ? players->players().size() : 0);
  p.uiToggle(layer, 0.1f);
  if (auto* m = p.getComponent<PlayerMovement>()) m->uiToggle(layer);
}

}  // namespace

// Each added code is seen by the next search, so "3|5|3|" adds 3 and 5 once each.
void addSkills(PlayerState& p, const std::string& text) {
  for (int code : SkillText::parse(text))
    if (std::find(p.skillsEquipped.begin(), p.skillsEquipped.end(), code) == p.skillsEquipped.end())
      p.skillsEquipped.push_back(code);
}

// Refused gear ends the call before skills, statistics or layer are touched.
void dress(PlayerState& p, int armorCode, int weaponCode, const std::string& skills) {
  if (!wear(p, armorCode, weaponCode)) return;
  if (!catalogues(p)) return;  // in a hunt
  addSkills(p, skills);
  rebuild(p);
  showAsCoPlayer(p);
}

// A reported armour code of -1 gives the copy gear 0 with fixed colours and no skills. A copy
// whose gear is refused is still listed and shown.
void startCopy(PlayerState& p, const CorvaneTouchSyn& syn) {
  if (auto* m = p.getComponent<CorvaneTouchSyn>()) m->synedDie = false;
  if (syn.armorEquiiped == -1) {
    p.loadEquipment(EquipmentPaths::armor(0), EquipmentPaths::weapon(0), EquipmentPaths::arrow(0),
                    Color(0, 0, 0, 0.53f), Color(0, 0, 0, 0), Color(1, 0, 0, 1), EquipmentPaths::charge(0),
                    Color(0, 0, 0, 1), Color(1, 0, 0, 1));
  } else {
    if (wear(p, syn.armorEquiiped, syn.weaponEquipped)) {
      addSkills(p, syn.skillEquiped);
      rebuild(p);
    }
  }
  // Added before the layer is chosen, because the layer's number is the roster's count.
  if (PlayerRoster* players = roster(p)) players->addPlayer(p);
  showAsCoPlayer(p);
}

}  // namespace tf::PlayerDressing
