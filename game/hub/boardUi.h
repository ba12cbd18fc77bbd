#pragma once
// The hunt board (home menu 7): three boxes showing either the story hunts the progression
// offers or the profile's three daily hunts, switched by two list buttons. A box's take control
// records its hunt on the map; a daily hunt is then used up until its slot renews, a story hunt
// leaves its story number for the hunt's win. A box's children: 0-2 the target slots, 3 the
// difficulty marks, 4 the map picture, 5 the name, 6 the message.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/services/StoryBoard.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class HomeScreenUi;
class Huntinfo;
class PlayerState;
class RectTransform;
class Sprite;
class uiHuntInfoPanel;

class boardUi : public Component, public StoryBoard {
 public:
  // Daily hunts are drawn on map m from local hunt 1 up to this bound (exclusive).
  static constexpr std::array<int, 7> kDailyHuntBound{22, 22, 25, 26, 25, 22, 20};
  // The list button's scale when its list is shown, and when it is not.
  static constexpr float kShownScale = 0.83065f, kOtherScale = 0.63065f;

  // Set in the scene.
  Ref<HomeScreenUi> homeManger;
  Ref<RectTransform> tribeButton, dailyButton;             // the story and daily list buttons
  std::vector<Ref<RectTransform>> hunts;                   // the three boxes, each with a Huntinfo
  Ref<uiHuntInfoPanel> huntPanel;                          // reads the hunt files, draws slots and marks
  std::vector<std::shared_ptr<const Sprite>> environment;  // map pictures, at map - 1
  std::vector<std::string> tribeHuntProgress;              // the story table, "stage-code-number"

  // Run time.
  std::vector<int> tribeAvaliableHunt;  // the story boxes' hunt codes, -1 for an empty box
  std::vector<int> tribueHuntsIndex;    // the story boxes' story numbers, 0 for an empty box
  std::vector<int> dailyAvaiableHunt;   // the daily boxes' hunt codes, -1 for a taken hunt
  bool inDaily = false;                 // the daily list is shown

  void reflect(Reflector& r) override;

  const std::vector<std::string>& storyTable() const override { return tribeHuntProgress; }
  int* storyState() override;

  // Menu 7 has been switched on: the story list, its button the larger.
  void boardStart();
  // 0 the story list, any other value the daily list.
  void huntChoose(int index);
  // The hunt of box `index` was taken.
  void dailyhuntTaken(int index);
  void setTribueHunts();
  void setDailyHunts();
  Routine huntToogle(bool mode);
  Routine ButtonToogle(Ref<Transform> targetButton, Ref<Transform> previousButton);

 private:
  PlayerState* player() const;
  // Box b shows hunt `code` (map in the last digit), or is switched off for -1.
  void showHunt(std::size_t b, int code);
  void setButtonScales(float story, float daily);

  RoutineHandle buttonToogleRoutine_, huntToogleRoutine_;
  bool switching_ = false;
};

}  // namespace tf
