/*
 * Prepares a hunt's monsters and puts them into the scene. loadEnemies sorts the hunt's entries by
 * role and starts a coroutine that loads one template per distinct name; isDoneloading turns true
 * when it finishes. After that, spawnEnemy creates monsters by template index, on the host alone,
 * and starEnvrionmentRoute starts a routine per small-monster entry that calls it repeatedly.
 * Those routines run while the shared gameInProgess flag is set. clear() kills the monsters,
 * empties the lists, undoes the network registrations and stops the routines.
 */
#include "game/monsters/EnemyController.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/NetworkManager.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/HuntHud.h"
#include "game/monsters/SmallEnemySpawner.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <limits>

namespace tf {

// The state sits in a slot of the engine rather than in a controller, so code holding the engine
// reaches the same flag without finding this object.
EnemyController::Shared& EnemyController::shared(Engine& engine) { return engine.slot<Shared>(); }

EnemyController::EnemyController() = default;
EnemyController::~EnemyController() = default;

void EnemyController::reflect(Reflector& r) {
  r.field("enemeies", enemeies);
  r.field("floor", floor);
}

// ---- loading the hunt's templates ----

void EnemyController::loadEnemies(const std::vector<HuntMonsterInfo>& monsterInfo) {
  // Lowered before anything starts, so that a waiting reader does not take the previous hunt's
  // true for this one.
  isDoneloading = false;
  loadEnemiesAsset(loadEnemyInfo(monsterInfo));
}

std::vector<std::string> EnemyController::loadEnemyInfo(const std::vector<HuntMonsterInfo>& monsterInfo) {
  std::vector<std::string> names;
  for (const HuntMonsterInfo& m : monsterInfo) {
    auto at = std::find(names.begin(), names.end(), m.prefabName);
    // For a new name, find returns the end, so the index equals the current size, which is the
    // place push_back then gives it. Names A, B, A yield indices 0, 1, 0.
    const auto index = static_cast<float>(at - names.begin());
    if (at == names.end()) names.push_back(m.prefabName);
    const Vec3 entry{m.xPos, m.yPos, index};
    // zPos is the entry's role, and the stored entry carries the template index in its place. An
    // entry with another role is not kept, though its template name is still returned for loading.
    if (m.zPos == 0)
      enemySpawnPoints.push_back(entry);
    else if (m.zPos == 1)
      spawnableMonsterIndex.push_back(entry);
    else if (m.zPos == 2)
      environmentmonsterInfo.push_back(entry);
  }
  return names;
}

void EnemyController::loadEnemiesAsset(const std::vector<std::string>& names) {
  if (names.empty()) {
    // With nothing to load no coroutine runs, so the flag has to be raised here.
    isDoneloading = true;
    return;
  }
  startRoutine(loadingAssets(names));
}

// One after another, so enemeies keeps the order of the names.
Routine EnemyController::loadingAssets(std::vector<std::string> names) {
  for (const std::string& name : names) {
    auto request = engine().assets().loadAsync<Prefab>(name);
    while (!request.isDone()) co_await nextFrame();
    std::shared_ptr<const Prefab> prefab = request.asset();
    if (!prefab) {
      // The hunt cannot be played without it; keep the curtain from waiting for ever.
      log::error("EnemyController: monster template \"{}\" did not load: {}", name, request.error());
      continue;
    }
    enemeies.push_back(prefab);
    // Registration lets the network spawn this template, and the path is remembered so that
    // clear() withdraws just what this controller registered.
    if (net::NetworkManager* net = network()) {
      net->registerPrefab(prefab);
      registered_.push_back(prefab->path());
    }
  }
  isDoneloading = true;
}

// ---- spawning ----

net::NetworkManager* EnemyController::network() const { return scene().findObjectOfType<net::NetworkManager>(); }

bool EnemyController::host() const {
  const net::NetworkManager* net = network();
  return net && net->isServerActive();
}

void EnemyController::spawnEnemy(int index, float xPos, bool minuSpawn) {
  // Peers that are not the server return silently, so callers need no check of their own.
  if (!host()) return;
  if (index < 0 || static_cast<std::size_t>(index) >= enemeies.size()) {
    log::error("EnemyController: no monster template {} of {}", index, enemeies.size());
    return;
  }
  // host() has just found an active manager, so the pointer is not null here.
  net::NetworkManager& net = *network();
  GameObject& monster = net.instantiate(*enemeies[static_cast<std::size_t>(index)], nullptr);
  Transform& t = monster.transform();
  const Vec3 at = t.position();
  if (minuSpawn) {
    // Main monsters stand at depths 10, 15, 20 and so on, in spawning order.
    t.setPosition({xPos, at.y, 10.0f + 5.0f * static_cast<float>(mainMonsterCount)});
    ++mainMonsterCount;
  } else {
    // The first depth from 9 down to -0.5 that no other monster stands at, so small monsters
    // never fight over their drawing order; main monsters (z 10 and up) stay behind them all.
    for (int k = 0; k < 20; ++k) {
      const float d = 9.0f - 0.5f * static_cast<float>(k);
      bool taken = false;
      for (std::size_t i = 0; i < gameObject().childCount() && !taken; ++i) {
        const float z = gameObject().child(i)->transform().position().z;
        // Exact comparison works because multiples of 0.5 in this range have exact float values.
        taken = z < 9.5f && z == d;
      }
      if (!taken) {
        t.setPosition({xPos, at.y, d});
        break;
      }
    }
  }
  // Position and activation come before spawn, so the monster is already placed and active when
  // the network takes it over.
  monster.setActive(true);
  net.spawn(monster);
}

void EnemyController::starEnvrionmentRoute() {
  // The flag must be up before the routines below start, because each tests it before its first
  // spawn and would otherwise end at once.
  shared(engine()).gameInProgess = true;
  playerPos.clear();
  if (const auto* roster = scene().findObjectOfType<PlayerRoster>())
    for (const Ref<PlayerState>& p : roster->players())
      if (p) playerPos.emplace_back(&p->transform());
  for (const Vec3& e : environmentmonsterInfo)
    startRoutine(spawnSmallEnemy(static_cast<int>(e.x), static_cast<int>(e.y), static_cast<int>(e.z)));
}

Routine EnemyController::spawnSmallEnemy(int inputX, int inputY, int index) {
  SmallEnemySpawner spawner = SmallEnemySpawner::decode(inputX, inputY);
  // The flag is read again after each wait, so when the hunt ends a routine stops at its next
  // waking, up to one interval later.
  while (shared(engine()).gameInProgess && spawner.wantsMore()) {
    // An attempt that fails still waits the full interval before the next one.
    if (spawner.attempt(random().value())) spawnEnemy(index, determinePos(1), false);
    co_await seconds(spawner.interval);
  }
}

float EnemyController::determinePos(int i) {
  // About three spawns in ten come in on the left and the rest on the right. With i = 1 the point
  // lies 26 to 30 units beyond the outermost player: for a leftmost player at 4 and a draw u of 2,
  // x is 4 - 25 - 2 = -23.
  const float r = random().value();
  const bool left = r < 0.3f;
  // Starting from the opposite extreme lets the first player found replace the value. If none is
  // found, the extreme must not reach the sum below, hence the any flag.
  float x = left ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
  bool any = false;
  for (const Ref<Transform>& p : playerPos) {
    if (!p) continue;
    any = true;
    x = left ? std::min(x, p->position().x) : std::max(x, p->position().x);
  }
  if (!any) x = 0;  // no player to hide from: around the origin
  const float u = random().range(1.0f, 5.0f);
  return left ? x - 25 - u * static_cast<float>(i) : x + 25 + u * static_cast<float>(i);
}

void EnemyController::clear() {
  // The monsters are collected first, so that changes instantDeath may make to the child list
  // cannot disturb the walk over it.
  std::vector<EnemyState*> monsters;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (auto* m = gameObject().child(i)->getComponent<EnemyState>()) monsters.push_back(m);
  for (EnemyState* m : monsters) m->instantDeath();
  if (auto* hud = scene().findObjectOfType<HuntHud>()) hud->clearPanels();
  enemeies.clear();
  enemySpawnPoints.clear();
  spawnableMonsterIndex.clear();
  environmentmonsterInfo.clear();
  if (net::NetworkManager* net = network())
    for (const std::string& path : registered_) net->unregisterPrefab(path);
  registered_.clear();
  // This ends a load still under way as well as the spawners, which would otherwise go on using
  // the lists just emptied.
  stopAllRoutines();
}

}  // namespace tf
