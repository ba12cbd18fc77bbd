#pragma once
// Reads animator controller files, "<path>.json" under the asset folder:
//
// {
//   "parameters": [{"name": "Jump", "type": "bool", "default": false},    // bool, int, float, trigger
//                  {"name": "ScoutType", "type": "int"}],                  // default: false / 0
//   "clips": [{"name": "Walk", "length": 0.5, "loop": true,
//              "events": [{"time": 0.25, "cue": "moveRoutine", "arg": 2.5}],  // int, float or text
//              "bones": [{"path": "Body/Leg",                      // "" is the object itself
//                         "position": [[0, 0, 0], [0.5, 0.1, 0.2]],  // [time, x, y(, z)]
//                         "rotation": [[0, -10], [0.25, 10]],        // [time, degrees]
//                         "scale": [[0, 1, 1]]}]}],                  // [time, x, y(, z)]
//   "states": [{"name": "Walk", "clip": "Walk", "speed": 1}],
//   "defaultState": "Walk",                                       // else the first state
//   "transitions": [
//     {"from": "Walk", "to": "Jump", "conditions": [{"param": "Jump", "equals": true}]},
//     {"from": "*", "to": "Die", "conditions": [{"param": "Hp", "less": 1}]},  // "*": any state
//     {"from": "Jump", "to": "Walk", "exitTime": 1}]              // normalized time of "from"
// }
//
// Conditions: bool "equals"; int "equals", "greater" or "less"; float "greater" or "less"; a
// trigger takes no operator and is used up by the transition it lets through. An int argument
// also reaches float cues; "a|b|c" stays one text. Transitions are tried in file order,
// any-state ones first; an any-state transition never restarts the state it leads to. An exit
// time on a clip that does not loop holds from that moment on; on a loop it is a moment taken
// as the head passes it (every loop when below 1). Unknown keys, repeated or dangling names,
// times outside a clip and keys out of time order are errors naming the file.
#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>

namespace tf {

class Assets;

class AnimatorControllerLoader {
 public:
  // Null when the file does not exist; AssetError naming the file when it is broken.
  static std::shared_ptr<const AnimatorController> load(Assets& assets, const std::string& path);
  static AnimatorController parse(std::string_view text, const std::string& path);
};

}  // namespace tf
