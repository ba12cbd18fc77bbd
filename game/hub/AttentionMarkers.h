#pragma once
// The attention markers of the home hub: a marker on the map button and on a map's marker for
// every hunt taken, and their removal by the marked controls. A main button has two children
// of its own, so its marker is child 2; a map marker has none, so its marker is child 0.
#include <array>

namespace tf {

class HomeScreenUi;
class Huntinfo;
class Transform;

class AttentionMarkers {
 public:
  // The map panel's marker of each map, 1-7: maps 5 and 6 sit the other way round.
  static constexpr std::array<const char*, 7> kMapMarkers{"M1", "M2", "M3", "M4", "M6", "M5", "M7"};

  explicit AttentionMarkers(HomeScreenUi& home) : home_(home) {}

  void removeAttention(Transform& self);
  void removeAttention2(Transform& self);
  // Records the hunt as taken on its map (once) and marks the map button and the map's marker.
  void MarkOnMap(const Huntinfo& info);

 private:
  HomeScreenUi& home_;
};

}  // namespace tf
