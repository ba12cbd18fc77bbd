/*
 * Unpacks a spawner's settings and runs its tries.
 */
#include "game/monsters/SmallEnemySpawner.h"

#include <algorithm>

namespace tf {

// For example, 51020 and 304 give a chance of 20%, a rise of 10%, a fall of 5%, and 4 monsters at
// 30 seconds.
SmallEnemySpawner SmallEnemySpawner::decode(int inputX, int inputY) {
  SmallEnemySpawner s;
  s.SpawnAmount = inputY % 10;
  s.interval = inputY / 10;
  s.currentProbability = static_cast<float>(inputX % 100) / 100.0f;
  s.increaseProbability = static_cast<float>((inputX / 100) % 100) / 100.0f;
  s.decreaseProbility = static_cast<float>((inputX / 10000) % 100) / 100.0f;
  return s;
}

// Doesn't test wantsMore; that is left to the caller.
bool SmallEnemySpawner::attempt(float r) {
  if (r < currentProbability) {
    ++spawnedAmount;
    currentProbability = std::max(0.0f, currentProbability - decreaseProbility);
    return true;
  }
  currentProbability += increaseProbability;
  return false;
}

}  // namespace tf
