#pragma once
// A hunter bot for checks and demos. It looks at the hunt as a player looks at the screen
// (where the hunter and the monsters are, which way a monster faces and what its body is
// doing, the hunter's health bar) and answers with fingers only, through the same touch
// pipeline as a person: it holds a thumb in the walk zone to close in on the nearest monster,
// swipes back to draw and aim the bow, lets go to loose, and taps the result screen's home
// control when the hunt is over. Against a big monster it keeps out of reach of its claws,
// rolls through a strike or a charge it sees winding up or a shot about to land, jumps over a
// wave along the ground, walks out of the path of a beam charging or sweeping toward it, shoots
// the small monsters within a shot while the big one leaves it time, and opens the item bar to
// drink when low. In the guided first hunt it taps the next control through the demonstrations,
// walks into the movement target and shoots the attack target. It never calls a game operation.
#include "app/hunt/HazardWatch.h"
#include "app/hunt/TouchQueue.h"
#include "engine/input/InputSource.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf {
class Engine;
class EnemyState;
class Button;
class PlayerState;
class TrainingTarget;
class UiManager;
}  // namespace tf

namespace tf::app {

class HunterBot final : public InputSource {
 public:
  static constexpr Vec2 kScreen{1280, 720};
  static constexpr double kPartyWait = 60;  // seconds a host on its result screen waits for the party

  HunterBot(Engine& engine, UiManager& ui) : engine_(engine), ui_(ui) {}

  void poll(double now, std::vector<TouchEvent>& out) override;
  std::optional<Vec2> screenSize() const override { return kScreen; }

  // The launch angle (radians above the horizontal, along the facing) that lands an arrow of
  // speed v at (dx, dy) from the hand, the flatter of the two; nothing when out of reach.
  static std::optional<float> launchAngle(float dx, float dy, float v, float gravity);

  int shots() const { return shots_; }
  int rolls() const { return rolls_; }
  int drinks() const { return drinks_; }

 private:
  enum class Phase { Idle, Walking, Drawing };
  void decide(double now, std::vector<TouchEvent>& out);
  void fightBig(double now, const PlayerState& hunter, const EnemyState& monster, std::vector<TouchEvent>& out);
  std::string attackPose(const EnemyState& monster) const;
  bool facesHunter(const PlayerState& hunter, const EnemyState& monster) const;
  double poseAge(double now, const PlayerState& hunter, const EnemyState& monster, const std::string& pose);
  float reachOf(const EnemyState& monster, const std::string& pose) const;
  void learnReach(const PlayerState& hunter, const EnemyState* big);
  bool dodge(double now, const PlayerState& hunter, std::vector<TouchEvent>& out);
  void doubleTap(double now, bool upper, std::vector<TouchEvent>& out);
  void roll(double now, std::vector<TouchEvent>& out);
  void jump(double now, std::vector<TouchEvent>& out);
  bool drink(double now, const PlayerState& hunter, std::vector<TouchEvent>& out);
  bool tap(double at, const char* hudObject, std::vector<TouchEvent>& out);
  void walk(double now, int side, std::vector<TouchEvent>& out);
  void stopWalking(double now, std::vector<TouchEvent>& out);
  bool draw(double now, const PlayerState& hunter, Vec3 target, bool facingRight, std::vector<TouchEvent>& out,
            EnemyState* followed = nullptr);
  static Vec2 drawOrigin(bool facingRight);
  std::optional<Vec2> aimFor(const PlayerState& hunter, Vec3 target, bool facingRight, float* flight) const;
  void followAim(double now, const PlayerState& hunter, std::vector<TouchEvent>& out);
  void watchFollowed(double now);
  bool escapeBeam(double now, const PlayerState& hunter, std::vector<TouchEvent>& out);
  bool tapVisibleButton(double now, std::vector<TouchEvent>& out);
  EnemyState* nearestMonster(Vec3 from, bool big) const;
  Button* tutorialNext() const;
  TrainingTarget* trainingTarget() const;

  Engine& engine_;
  UiManager& ui_;
  Phase phase_ = Phase::Idle;
  int walkSide_ = 0;  // -1 left, 1 right
  double until_ = 0;  // the current gesture's next step
  Vec2 drawOrigin_, drawTo_;
  double releaseAt_ = 0;
  bool drawFacing_ = true;
  Ref<EnemyState> followed_;  // the small monster a draw follows, and how it moves
  EnemyState* followedSeen_ = nullptr;
  Vec3 followedLast_, followedVelocity_;
  double followedSeenAt_ = 0;
  double nextTap_ = 0;
  std::optional<double> homeSeenAt_;  // when the result screen's home control was first seen
  int shots_ = 0;
  int rolls_ = 0, drinks_ = 0;
  int drinkStep_ = 0;  // 1: the item bar was opened, its slot is tapped next
  HazardWatch hazards_;
  Ref<EnemyState> watched_;  // the monster whose pose is timed, the pose and since when
  std::string watchedPose_;
  double poseSince_ = 0;
  bool dodgedPose_ = false;            // that pose has been dodged once
  float lastDist_ = 0, approach_ = 0;  // how fast the watched monster comes at the hunter
  double lastLook_ = 0;
  std::map<std::string, float> reach_;  // "monster/pose" -> how far that attack has reached
  int lastHp_ = 100;
  TouchQueue queued_;  // gestures decided now, each handed out when its time comes
};

}  // namespace tf::app
