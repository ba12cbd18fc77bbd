#pragma once
// Dressing another player's copy from what its owner reported: the armour and bow by their
// equipment codes, the skills from their text, the statistics when the home screen holds the
// catalogues, and the display layer of a co-player.
#include <string>

namespace tf {

class CorvaneTouchSyn;
class EquipmentCatalogues;
class PlayerRoster;
class PlayerState;

class PlayerDressing {
 public:
  // The owner's equipment command has settled on this phone (RpcClientMakePlayer).
  static void dress(PlayerState& p, int armorCode, int weaponCode, const std::string& skills);
  // The copy starts on this phone with what it was created with.
  static void startCopy(PlayerState& p, const CorvaneTouchSyn& syn);

  // Adds every code of "a|b|…|" not yet in the copy's skills, in text order.
  static void addSkills(PlayerState& p, const std::string& text);

 private:
  static bool wear(PlayerState& p, int armorCode, int weaponCode);
  static bool rebuild(PlayerState& p);  // false without a home screen
  static PlayerRoster* roster(PlayerState& p);
  static const EquipmentCatalogues* catalogues(const PlayerState& p);
  static void showAsCoPlayer(PlayerState& p);
};

}  // namespace tf
