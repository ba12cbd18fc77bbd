#pragma once
// Story and tutorial progression: the class-wide tutorial and story-hunt values that the hunt
// flow and the hunter read, the home menus' progress signal, the attention markers, the story
// hunts the board deals, the skill experience turned into progress at each home start, the
// story's state evaluated there, and the start of the in-hunt tutorial.
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Prefab;
class StoryBoard;
class StoryHome;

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
  std::vector<float> levelSkills{0.5f, 0.25f, 0.1f, 0.06f, 0.03f};  // experience factor by skill level
  std::vector<float> skilltypeReduce{1.0f, 0.6f, 0.3f};             // experience factor by skill tree
  std::vector<int> baseSkill{10, 20, 30};                           // each tree's base skill
  std::vector<int> baseSkillRequirement{15, 35, 60};                // levels that complete each base skill

  // Run time: the story step the tutorial menu's next control performs.
  int storyPoint = 0;

  void reflect(Reflector& r) override;

  // The hunt's scene is shown while a tutorial is in progress: the tutorial takes over.
  void triggerTutorial();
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
};

}  // namespace tf
