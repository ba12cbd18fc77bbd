#pragma once
// A damage phone hosting one kind of large monster: its template registered with the network,
// the ground strip at the height the monster stands on.
#include "engine/character/CharacterController2D.h"
#include "tests/game/monsters/DamagePhone.h"

#include <array>
#include <string>
#include <utility>

namespace tf::test {

template <class M> struct LargeMonsterPhone : DamagePhone {
  std::string prefab;
  float groundTop;  // where the monster stands

  // A flyer's flight heights are set over the maps' ground line, so its phone stands on that line.
  LargeMonsterPhone(const std::string& name, std::uint64_t seed, std::string prefab, float groundTop)
      : DamagePhone(name, seed), prefab(std::move(prefab)), groundTop(groundTop) {
    ground->transform().setPosition({0, groundTop - 0.5f, 0});
    network->registerPrefab(engine.assets().load<Prefab>(this->prefab));
  }
  // On the host: the monster on the ground at x, facing left unless asked, spawned everywhere.
  M& spawnMonster(float x, bool facingRight = false) {
    GameObject& go = network->instantiate(*network->findPrefab(prefab));
    go.transform().setPosition({x, groundTop, 0});
    auto& m = *go.template getComponent<M>();
    if (!facingRight) m.controller->Flip();
    network->spawn(go);
    engine.runFrames(1);
    return m;
  }
};

// The target at a distance ahead of (or behind) the monster's reference, level with it; the
// monster holds only this target.
template <class M> void placeTarget(M& m, Transform& target, float distance, bool ahead = true) {
  const Vec3 r = m.reference->position();
  const float toward = (m.controller->m_FacingRight == ahead) ? 1.0f : -1.0f;
  target.setPosition({r.x + toward * distance, r.y, 0});
  m.playerPos = {&target};
  m.targetedPlayer = &target;
}

// One state check as the host makes it, with every flag and attack ready; the slot attacked
// (whose counter moved) or -1.
template <class M, std::size_t K> int decideOnce(M& m, const std::array<net::Replicated<int>*, K>& counters) {
  m.canPerformMovment.assign(5, true);
  m.canAttack.assign(K, true);
  m.time = 0;
  m.time2 = m.statecheckRate + 0.01f;
  std::array<int, K> before{};
  for (std::size_t k = 0; k < K; ++k) before[k] = counters[k]->get();
  m.checkPlayerPosition();
  m.enemyStateDetermine();
  for (std::size_t k = 0; k < K; ++k)
    if (counters[k]->get() != before[k]) return static_cast<int>(k);
  return -1;
}

}  // namespace tf::test
