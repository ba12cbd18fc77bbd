#pragma once
// What the in-hunt tutorial and the hub tutorials need of the game manager, which lives in a
// higher folder: the object their interfaces hang under, the hunter's input and vitals, the
// local player's story state and the way home.
namespace tf {

class GameObject;

class TutorialHost {
 public:
  virtual ~TutorialHost() = default;
  virtual GameObject& tutorialParent() = 0;
  // The hunt input of the local player, live or not.
  virtual void setHuntInput(bool live) = 0;
  // Full vitals and a cleared state for the local player.
  virtual void resetLocalPlayer() = 0;
  // The local player's tutorialState; null without a local player.
  virtual int* localTutorialState() = 0;
  // Back to the home hub, as after any hunt.
  virtual void returnFromTutorial() = 0;
};

}  // namespace tf
