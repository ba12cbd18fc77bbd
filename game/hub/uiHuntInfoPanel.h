#pragma once
// The hunt information panel of the home hub: reading a hunt's description from the hunt files
// (texts, targets and counts, difficulty and the spawn list), the monster pictures by portrait
// index, and the carousel of boxes that shows the hunts taken on a map or found by scouting.
// A box's children: 0-2 the target slots (an image whose child 1 is the count), 3 holding the
// map picture, 4 and 5 the controls for a map's hunts, 6 the difficulty marks, 7 the name, 8
// the message, 9 the control for a scouting result. With more than three hunts the carousel is
// dragged up and down: a box that leaves at one end comes back at the other with the hunt next
// in the list.
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/DragHandler.h"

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
class Text;

class uiHuntInfoPanel : public Component, public DragHandler {
 public:
  // Set in the scene.
  Ref<RectTransform> marked;        // the stamp popped up over a control to confirm a taken hunt
  Ref<RectTransform> nohuntMarked;  // shown instead of the boxes when a map has no hunts
  Ref<HomeScreenUi> home;
  std::vector<Ref<RectTransform>> huntinFoBoxes;             // the carousel's boxes, each with a Huntinfo
  std::vector<std::shared_ptr<const Sprite>> environmentBg;  // map pictures, at map - 1
  std::vector<std::shared_ptr<const Sprite>> monsterIndex;   // monster pictures by portrait index
  std::vector<Vec3> originalPos;                             // the boxes' home places
  Ref<Text> countdisplay;                                    // how many hunts the list has

  // Run time.
  int currentMap = 0;               // 1-7 a map's hunts, any other number the scouting results
  std::vector<int> scoutFoundHunt;  // hunt codes found by scouting
  std::array<int, 5> boxStatus{};   // each box's local hunt index (map mode) or hunt code
  bool mapMode = true;
  bool canMove = false;  // more than three hunts: the carousel scrolls

  void reflect(Reflector& r) override;

  void getHuntInfo(int mapIndex, int localMapIndex, Huntinfo& reference, int boxIndex);
  static void parseQuestInfo(const std::string& info, Huntinfo& reference);
  static void parseMonsterNumber(int numbers, Huntinfo& reference);

  // Fills the carousel with map `map`'s taken hunts (1-7) or the scouting results (else).
  void setHuntInfoToBox(int map);
  // Box `box` shows hunt `number`: a local hunt index of the map shown, or a scouted hunt code.
  void renewInfoToBox(int box, int number);
  // A drag on the carousel: the boxes follow the finger's vertical movement. A box that passes a
  // unit beyond the outermost home places comes back one box spacing beyond the other end.
  void moveHuntInto(const PointerEvent& data);
  void onDrag(const PointerEvent& event) override { moveHuntInto(event); }
  // Pops the taken stamp up over `self`.
  void scoutMoveDown(Transform& self);
  Routine MarkedAppear();
  // The target slots 0-2 of `box`: a slot for each of the hunt's targets, the rest hidden.
  void drawTargets(Transform& box, const Huntinfo& info);
  // The home places' spacing: the last box's home is one spacing above box 0's.
  float boxSpacing() const;
  // Slot `index` of `parent`: picture `imageIndex` with `amount` under it, or hidden.
  void setMonsterImageInfo(int index, int imageIndex, int amount, Transform& parent, bool show);
  // The first `difficulty` marks, or only the last one (the mark for above 5).
  static void setDifficulty(Transform& difficultyParent, int difficulty);

 private:
  PlayerState* player() const;
  int languageIndex() const;
  const std::vector<int>* shownList() const;
  void drawHunt(GameObject& box, const Huntinfo& info);
};

}  // namespace tf
