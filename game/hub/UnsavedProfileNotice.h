#pragma once
// A strip along the foot of the home screen while the profile cannot be saved: a damaged save
// file that could not be moved aside is still in its place, and the game never writes over it,
// so the player is told that the session will be lost and where the file is.
namespace tf {

class GameObject;

namespace UnsavedProfileNotice {

// Under the hub's object, so it goes with the hub; nothing when the profile saves as usual.
void show(GameObject& hub);

}  // namespace UnsavedProfileNotice
}  // namespace tf
