#pragma once
// The hunt's monsters, all of them children of this object. So far the class-wide flag of a
// running hunt, the start of the hunt's spawning and the clearing at its end.
#include "engine/net/NetworkedComponent.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class UiManager;

class EnemyController : public net::NetworkedComponent {
 public:
  struct Shared {
    bool gameInProgess = false;  // a hunt is running; the first win or loss clears it
  };
  static Shared& shared(Engine& engine);

  Ref<UiManager> ui;
  std::vector<Ref<Transform>> playerPos;
  int mainMonsterCount = 0;

  EnemyController();
  ~EnemyController() override;

  void reflect(Reflector& r) override;

  void starEnvrionmentRoute();
  void clear();
};

}  // namespace tf
