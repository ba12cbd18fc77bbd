#pragma once
// What the hunter bot sees of the monsters' attacks in flight: every hazard it has watched for a
// few frames, with the speed and the fall it has shown, so that it can tell how soon one will
// reach the hunter and whether it comes along the ground (jumped over) or from the air or at
// body height (rolled through), or only marks where a strike will come down. Also every beam
// charging or live, and which way the hunter gets out of its line soonest.
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"

#include <optional>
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
    double in = 0;  // seconds until it burns; 0 once live
    int away = 0;   // the side (-1 left, 1 right) out of its line nearest, 0 none within a walk
  };

  // Looks at every hazard in the scene; called once a frame.
  void look(Scene& scene, double now);
  // The soonest hazard to touch a hunter standing with its feet at `feet` within `horizon`
  // seconds; one already on the hunter touches it in 0.
  std::optional<Contact> soonest(Vec2 feet, double horizon) const;
  // The soonest beam whose line crosses a hunter standing at `feet` and burns within `horizon`
  // seconds.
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
    double in = 0;
  };
  static bool crosses(const BeamLine& b, Vec2 feet, float margin);
  std::vector<Track> tracks_;
  std::vector<BeamLine> beams_;
};

}  // namespace tf::app
