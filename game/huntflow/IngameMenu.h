#pragma once
// The hunt's menu panel. During a hunt it is the pause menu and shows the targets with a
// hunted/needed count each; it counts the kills that monsters report and gathers their drops
// and money; it declares the hunt won when every target is done and lost when the player
// falls. After the banner, the same panel is the result screen, which pays a won hunt's
// rewards into the profile and lays them out. The panel's own children 0-8 are fixed; reward
// tiles are added from child 9 on. The title says which of the three the panel is; a result
// screen's rewards pop in one by one.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Button;
class Image;
class Prefab;
class Sprite;
class Text;
class UiManager;

class IngameMenu : public Component {
 public:
  using Picture = std::shared_ptr<const Sprite>;

  std::array<int, 3> monsterToHunt{-1, -1, -1};  // target per slot, -1 for none
  std::array<int, 3> monsterNumnbers{};          // kills needed per slot
  std::array<int, 3> monsterNumnberHunted{};     // kills counted per slot
  Ref<Button> quit, resume, home;
  Ref<Transform> successPanel, failedPanel, revivePanel;
  std::shared_ptr<const Prefab> materialImage;  // a reward tile: an image, its count text as child 1
  std::vector<Ref<Image>> monsterDisplay;       // target pictures; child 0 of each is its count text
  Ref<Transform> moneyDisplay;                  // child 0 is its text
  Ref<Text> title;                              // the pause menu's targets header, or the result
  std::vector<int> materialGained;              // material of every drop of this hunt, one per item
  Ref<UiManager> manger;
  int moneyReward = 0;

  IngameMenu();
  ~IngameMenu() override;

  void reflect(Reflector& r) override;

  void setHuntInfo(const std::array<int, 3>& mtoHunt, const std::array<int, 3>& numToHunt,
                   const std::array<Picture, 3>& displays);
  void monsterHuntered(const Picture& monster, const std::vector<int>& materialGain, int money);
  bool checkIfHuntered(const Picture& monster) const;
  void failedHunt();
  void turnOffRevive();
  void setMode(int mode);
  // The hunt is being left. A won hunt's rewards are paid once, by whichever comes first: the
  // result screen, or the way home (the host's quit call can bring a client home before its
  // result screen opens, and a kill may still be counted while the curtain closes); paid on the
  // way home, they are saved at once.
  void settle();
  bool leaving() const { return leaving_; }

  // The revive offer with its text (child 0 of the panel).
  void showRevive(const std::string& text);

 private:
  Picture slotPicture(std::size_t slot) const;
  void setSlotText(std::size_t slot, const std::string& text);
  void showButtons(bool pauseMenu);
  void showTitle(int mode);
  void payRewards();
  void tally(std::vector<int>& indices, std::vector<int>& counts) const;
  bool pay();  // into the profile, once per won hunt; true when it paid now

  bool won_ = false;      // this hunt's win has been declared
  bool paid_ = false;     // and its rewards are in the profile
  bool leaving_ = false;  // the way home has begun
};

}  // namespace tf
