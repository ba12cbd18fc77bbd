#pragma once
// The state of one small-monster spawner: two packed decimal numbers of a hunt entry decoded
// into a count, an interval and a spawn chance that falls after each spawn and rises after
// each miss.
namespace tf {

struct SmallEnemySpawner {
  int SpawnAmount = 0;  // monsters to spawn, 0-9
  int interval = 0;     // seconds between tries
  float currentProbability = 0;
  float increaseProbability = 0;
  float decreaseProbility = 0;
  int spawnedAmount = 0;

  // inputX = D·10000 + I·100 + P and inputY = T·10 + N, all in percent or seconds.
  static SmallEnemySpawner decode(int inputX, int inputY);

  bool wantsMore() const { return spawnedAmount < SpawnAmount; }
  // One try with a draw r in [0, 1]: true when it spawns. The chance never falls below 0 and
  // may rise past 1, after which every try spawns.
  bool attempt(float r);
};

}  // namespace tf
