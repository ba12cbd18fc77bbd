#pragma once
// On every hunt tile of the hunt board, filled from the hunt files.
#include "engine/scene/Component.h"
#include "game/data/HuntMonsterInfo.h"

#include <string>
#include <vector>

namespace tf {

class Huntinfo : public Component {
 public:
  int mapIndex = 0;
  int loacalHuntIndex = 0;
  std::string huntName;
  std::string message;
  int difficulty = 0;
  std::vector<HuntMonsterInfo> monsterInfo;
  std::vector<int> monsterIndex;
  std::vector<int> mCount;

  void reflect(Reflector& r) override;
};

}  // namespace tf
