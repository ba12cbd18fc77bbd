#pragma once
// Story and tutorial progression: the class-wide tutorial and story-hunt values that the hunt
// flow and the hunter read, the home menus' progress signal, the attention markers, the story
// hunts the board deals, the skill experience turned into progress at each home start, the
// story's state evaluated there, the tutorial menu's next control, the hub tutorials that wait
// for a menu's first use, and the in-hunt tutorial.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "game/services/StoryHome.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tf {

class Prefab;
class StoryBoard;
class TutorialHost;
class Transform;
class TutorialUi;

class progressionManager : public Component {
 public:
  // Class-wide values of one running game; none of them is saved.
  struct Shared {
    bool tutorialInprogress = false;     // the next hunt is the in-hunt tutorial
    int tribueHuntIndex = 0;             // story hunt number of the story hunt being played, 0 for none
    std::map<int, int> takenStoryHunts;  // hunt code -> story number of each story hunt taken, until it starts
    int overallExperiencegained = 0;     // arrow hits on monsters since the home screen last started
    bool tutorialNext = false;           // a step of the in-hunt tutorial is done
    bool turnOffUiTutorial = false;      // a home menu has opened since the hub's first overlay came up
    int buttonClicked = 0;               // the last progress signal: the home menu opened, or a panel's step
  };
  static Shared& shared(Engine& engine);

  // Set in the scene.
  std::shared_ptr<const Prefab> attention;                          // the attention marker
  std::shared_ptr<const Prefab> uiTutorial;                         // the hub tutorial overlay (six pages)
  std::shared_ptr<const Prefab> tutorialUI;                         // the in-hunt tutorial's interface
  std::vector<Ref<Transform>> UiIndicator;                          // three labels playerUIAppear shows
  Ref<GameObject> pausebutton;                                      // hidden during the in-hunt tutorial
  std::vector<float> levelSkills{0.5f, 0.25f, 0.1f, 0.06f, 0.03f};  // experience factor by skill level
  std::vector<float> skilltypeReduce{1.0f, 0.6f, 0.3f};             // experience factor by skill tree
  std::vector<int> baseSkill{10, 20, 30};                           // each tree's base skill
  std::vector<int> baseSkillRequirement{15, 35, 60};                // levels that complete each base skill

  // Run time.
  int storyPoint = 0;                  // the story step the tutorial menu's next control performs
  InterfaceRef<StoryHome> homeScreen;  // the home screen last evaluated; the hub tutorials act on it

  void reflect(Reflector& r) override;

  // The hunt's scene is shown while a tutorial is in progress: the tutorial takes over.
  void triggerTutorial();
  // The tutorial menu's next control: performs the story step `storyPoint` names.
  void storyNext();
  void UnlockfirstSkill(StoryHome::Profile& player);
  // A hub tutorial: waits for menu listeningButton to open (-1: at once), shows what kind
  // progressinIndexToAdd shows, waits for its signal and writes its done mark.
  Routine listenForProgression(int listeningButton, int progressinIndexToAdd);
  // Removes the first overlay once a home menu has opened.
  Routine listenforDismiss(Ref<GameObject> uiscreen);
  // Grows the three indicator labels in with their messages, keeps them timeToStay seconds and
  // shrinks them away; for scene bindings.
  void playerUIAppear(float timeToStay);
  // Puts an attention marker on parentTogo, up and to the right of it; none without a template.
  void bringUpNotification(GameObject& parentTogo);

  // The story hunts on offer, each "code-number"; may move the story state on.
  std::vector<std::string> determineTribueHunts(StoryBoard& board);
  // Turns the hits since the last home start into skill progress and base-skill percentages,
  // unlocks the next skill tree, and applies the worn equipment's statistics.
  void updateExperience(StoryHome& home);
  // The story message due, and the markers on the buttons the story points at.
  void determineStoryProgression(StoryHome& home);

 private:
  std::vector<std::string> randomStoryHunts(int& state);
  void showStoryMessage(StoryHome& home, int message, int point);
  void markControl(StoryHome& home, const std::string& name);
  // A marker under `parent` at its position plus offset; null without a template.
  GameObject* placeMarker(GameObject& parent, float dx, float dy);
  // Starts the hub tutorial of that kind unless one of the kind already waits.
  void startHubTutorial(int listeningButton, int kind);
  // Waits for signal `equals` in buttonClicked.
  static bool signalled(Engine& engine, int equals);
  // An overlay page from uiTutorial under `parent` (page 1-6); null without a template.
  GameObject* overlayPage(GameObject& parent, int page);
  void setTutorialText(GameObject& label, int message);
  // The profile of the home screen last evaluated; none when it is gone or has no player.
  std::optional<StoryHome::Profile> currentProfile();
  // Adds done mark `mark` in front of the state when its stage is `stage` and it lacks the mark.
  void addMark(int stage, char mark);
  Routine tutorialRoutine();
  Routine indicatorsAppear(float timeToStay);
  Routine easeIndicators(const std::vector<Ref<Transform>>& labels, float target);

  std::set<int> waitingKinds_;  // hub tutorial kinds whose routine is running
};

}  // namespace tf
