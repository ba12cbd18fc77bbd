#pragma once
// Dressing another player's copy from what its owner reported: the armour and bow by their
// equipment codes, the skills from their text, the statistics when the home screen holds the
// catalogues, and the display layer of a co-player.
#include <string>

namespace tf {

class CorvaneTouchSyn;
class PlayerState;

namespace PlayerDressing {

// The owner's equipment command has settled on this phone (RpcClientMakePlayer).
void dress(PlayerState& p, int armorCode, int weaponCode, const std::string& skills);
// The copy starts on this phone with what it was created with.
void startCopy(PlayerState& p, const CorvaneTouchSyn& syn);

// Adds every code of "a|b|…|" not yet in the copy's skills, in text order.
void addSkills(PlayerState& p, const std::string& text);

}  // namespace PlayerDressing
}  // namespace tf
