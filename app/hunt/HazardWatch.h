#pragma once
// What the hunter bot sees of the monsters' attacks in flight: every hazard it has watched for a
// few frames, with the speed and the fall it has shown, so that it can tell how soon one will
// reach the hunter and whether it comes along the ground (jumped over) or from the air or at
// body height (rolled through), or only marks where a strike will come down. Also every beam
// charging or live, how fast it sweeps (a beam of the same name is taken to sweep as the last
// one did), and which way the hunter gets out of its path soonest.
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tf {
class GameObject;
class Scene;
}  // namespace tf

namespace tf::app {

class HazardWatch {
 public:
  struct Contact {
    double in = 0;        // seconds until it touches the hunter
    bool low = false;     // it slides along the ground, under a jump
    bool marked = false;  // only marked on the ground yet: it strikes there later, stepped off
    float x = 0;          // where it is
  };

  struct Beam {
    double in = 0;  // seconds until it burns the hunter; 0 once on it
    int away = 0;   // the side (-1 left, 1 right) out of its path nearest, 0 none within a walk
  };

  // Looks at every hazard in the scene; called once a frame.
  void look(Scene& scene, double now);
  // The soonest hazard to touch a hunter standing with its feet at `feet` within `horizon`
  // seconds; one already on the hunter touches it in 0.
  std::optional<Contact> soonest(Vec2 feet, double horizon) const;
  // The soonest beam to burn a hunter standing at `feet` within `horizon` seconds, where its
  // sweep will have carried it by then.
  std::optional<Beam> beamOn(Vec2 feet, double horizon) const;

 private:
  struct Track {
    Ref<GameObject> object;
    Vec2 at, velocity;
    float fall = 0;  // downward acceleration seen
    double seenAt = 0;
    int looks = 0;
    bool stale = false;
    bool armed = true;    // it hurts now (a mark on the ground does not yet)
    bool struck = false;  // it has been armed: put out now, it is no mark of a strike to come
  };
  struct BeamLine {
    Vec2 origin, direction;
    float length = 0;
    double in = 0;    // seconds until it burns
    double left = 0;  // seconds it burns from then on
    float turn = 0;   // radians a second it turns while it burns, counter-clockwise
  };
  struct BeamSeen {
    Ref<GameObject> object;
    Vec2 direction;
    double at = 0;
    bool live = false;
  };
  // Its line `s` seconds from now.
  static Vec2 directionAt(const BeamLine& b, double s);
  static bool crosses(Vec2 origin, Vec2 direction, float length, Vec2 feet, float margin);
  // The first moment within `horizon` seconds that it burns a body at `feet`.
  static std::optional<double> burnsAt(const BeamLine& b, Vec2 feet, float margin, double horizon);
  std::vector<Track> tracks_;
  std::vector<BeamLine> beams_;
  std::vector<BeamSeen> seenBeams_;
  std::map<std::string, float> sweeps_;  // beam name -> the turn it was last seen burning with
};

}  // namespace tf::app
