#pragma once
// The hunt information panel of the home hub: reading a hunt's description from the hunt files
// (texts, targets and counts, difficulty and the spawn list) and the monster pictures by
// portrait index.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class HomeScreenUi;
class Huntinfo;
class Sprite;

class uiHuntInfoPanel : public Component {
 public:
  Ref<HomeScreenUi> home;
  std::vector<std::shared_ptr<const Sprite>> monsterIndex;  // monster pictures by portrait index
  std::array<int, 5> boxStatus{};
  bool mapMode = true;

  void reflect(Reflector& r) override;

  void getHuntInfo(int mapIndex, int localMapIndex, Huntinfo& reference, int boxIndex);
  static void parseQuestInfo(const std::string& info, Huntinfo& reference);
  static void parseMonsterNumber(int numbers, Huntinfo& reference);

 private:
  int languageIndex() const;
};

}  // namespace tf
