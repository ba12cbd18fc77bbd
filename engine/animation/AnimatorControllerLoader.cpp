/*
 * Turns the JSON text of an animator controller into an AnimatorController and refuses malformed
 * input with an AssetError. load() fetches the text and hands it to parse(), which builds a json
 * document and passes it to a Reader. The Reader fills parameters, clips and states first and
 * transitions last, because later parts refer to earlier ones by name and are stored as indices
 * into those lists. Its helpers check a value's JSON type before converting it. A failed check
 * throws, so a caller gets a complete controller or none.
 */
#include "engine/animation/AnimatorControllerLoader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>

namespace tf {
namespace {

using json = nlohmann::json;

// Keeps nothing but the path, for messages. The controller being built is a local of read(),
// passed to the methods that resolve names against it.
class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path) {}

  AnimatorController read(const json& doc) {
    AnimatorController c;
    c.path = path_;
    expectObject(doc, "the file");
    allowKeys(doc, "the file", {"parameters", "clips", "states", "defaultState", "transitions"});
    for (const json& p : list(doc, "parameters", "the file")) c.parameters.push_back(parameter(p));
    unique(c.parameters, "parameter");
    for (const json& cl : list(doc, "clips", "the file")) c.clips.push_back(clip(cl));
    unique(c.clips, "clip");
    // state() turns a clip name into an index at once, so the clip list must be complete by now.
    for (const json& s : list(doc, "states", "the file")) c.states.push_back(state(s, c));
    unique(c.states, "state");
    // Also what makes the default index 0 valid when the file names no defaultState.
    if (c.states.empty()) fail("the file has no states");
    if (doc.contains("defaultState")) {
      const std::string name = text(doc["defaultState"], "defaultState");
      c.defaultState = c.stateIndex(name);
      if (c.defaultState < 0) fail("defaultState \"" + name + "\" is not a state");
    }
    // Runs after the whole state list is in place, so a transition may lead to a state that stands
    // later in the file.
    for (const json& t : list(doc, "transitions", "the file")) transition(t, c);
    return c;
  }

 private:
  // Never returns, so code after a failed check needs no else branch and can rely on what was
  // checked.
  [[noreturn]] void fail(const std::string& what) const {
    throw AssetError("animator controller \"" + path_ + "\": " + what);
  }

  void expectObject(const json& j, const std::string& where) const {
    if (!j.is_object()) fail(where + " must be a JSON object");
  }

  // Keys are compared exactly: "Speed" in a state is an error instead of silently leaving the
  // speed at 1. Callers make sure j is an object first, through expectObject() or name().
  void allowKeys(const json& j, const std::string& where, std::initializer_list<std::string_view> keys) const {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (std::string_view k : keys) known = known || it.key() == k;
      if (!known) fail(where + ": unknown key \"" + it.key() + "\"");
    }
  }

  // A missing key reads as an empty array, so callers can loop without testing for it. The result
  // refers into j and is valid only while the document lives.
  const json& list(const json& j, const char* key, const std::string& where) const {
    // Static because it is returned by reference; a local array would be gone by the time the
    // caller loops over it.
    static const json kEmpty = json::array();
    // operator[] on a const json requires the key to exist, so contains() has to come first.
    if (!j.contains(key)) return kEmpty;
    if (!j[key].is_array()) fail(where + ": \"" + key + "\" must be an array");
    return j[key];
  }

  std::string text(const json& j, const std::string& where) const {
    if (!j.is_string()) fail(where + " must be a text, got " + j.dump());
    return j.get<std::string>();
  }

  float number(const json& j, const std::string& where) const {
    if (!j.is_number()) fail(where + " must be a number, got " + j.dump());
    return j.get<float>();
  }

  // Checks that j is an object as well, which is why parameter(), clip() and state() call it
  // before they touch other keys.
  std::string name(const json& j, const std::string& kind) const {
    expectObject(j, "a " + kind);
    if (!j.contains("name")) fail("a " + kind + " has no \"name\"");
    const std::string n = text(j["name"], kind + " name");
    if (n.empty()) fail("a " + kind + " has an empty name");
    return n;
  }

  // The index lookups return the first match, so a second entry of the same name could never be
  // referred to.
  template <class T> void unique(const std::vector<T>& v, const std::string& kind) const {
    std::set<std::string> seen;
    for (const T& x : v)
      if (!seen.insert(x.name).second) fail("two " + kind + "s named \"" + x.name + "\"");
  }

  AnimatorParameter parameter(const json& j) const {
    AnimatorParameter p;
    p.name = name(j, "parameter");
    const std::string where = "parameter \"" + p.name + "\"";
    allowKeys(j, where, {"name", "type", "default"});
    // A missing type takes the same path as an unknown one and ends in the error below.
    const std::string type = j.contains("type") ? text(j["type"], where + " type") : "";
    if (type == "bool") {
      p.type = ParameterType::Bool;
    } else if (type == "int") {
      p.type = ParameterType::Int;
    } else if (type == "float") {
      p.type = ParameterType::Float;
    } else if (type == "trigger") {
      p.type = ParameterType::Trigger;
    } else {
      fail(where + ": type must be bool, int, float or trigger, got \"" + type + "\"");
    }
    // Without a default the value stays false or 0.
    if (j.contains("default")) p.defaultValue = value(j["default"], p.type, where + " default");
    return p;
  }

  // Serves both parameter defaults and condition thresholds. Only the member that belongs to the
  // type is written; the others keep their zero values.
  ParameterValue value(const json& j, ParameterType type, const std::string& where) const {
    ParameterValue v;
    switch (type) {
      case ParameterType::Bool:
      case ParameterType::Trigger:
        if (!j.is_boolean()) fail(where + " must be true or false, got " + j.dump());
        v.flag = j.get<bool>();
        break;
      case ParameterType::Int:
        // A fraction is refused even when it is whole: 1 passes, 1.0 does not.
        if (!j.is_number_integer()) fail(where + " must be an integer, got " + j.dump());
        v.integer = j.get<int>();
        break;
      case ParameterType::Float: v.number = number(j, where); break;
    }
    return v;
  }

  AnimationClip clip(const json& j) const {
    AnimationClip c;
    c.name = name(j, "clip");
    const std::string where = "clip \"" + c.name + "\"";
    allowKeys(j, where, {"name", "length", "loop", "events", "bones"});
    if (!j.contains("length")) fail(where + " has no length");
    c.length = number(j["length"], where + " length");
    // Must be settled before the events and bones are read, since clipTime() measures their times
    // against it.
    if (!(c.length > 0)) fail(where + ": length must be above 0");
    if (j.contains("loop")) {
      if (!j["loop"].is_boolean()) fail(where + ": loop must be true or false");
      c.loop = j["loop"].get<bool>();
    }
    for (const json& e : list(j, "events", where)) c.events.push_back(event(e, c));
    // Events may stand in any order in the file. The stable sort keeps file order among events at
    // the same time.
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const json& b : list(j, "bones", where)) c.bones.push_back(bone(b, c));
    return c;
  }

  // Both ends count as inside: in a clip of length 0.5 a time of 0.5 passes and 0.6 fails.
  float clipTime(const json& j, const AnimationClip& c, const std::string& where) const {
    const float t = number(j, where);
    if (t < 0 || t > c.length) fail(where + ": time " + j.dump() + " is outside the clip");
    return t;
  }

  AnimationEvent event(const json& j, const AnimationClip& c) const {
    const std::string where = "clip \"" + c.name + "\", an event";
    expectObject(j, where);
    allowKeys(j, where, {"time", "cue", "arg"});
    AnimationEvent e;
    if (!j.contains("time") || !j.contains("cue")) fail(where + " needs \"time\" and \"cue\"");
    e.time = clipTime(j["time"], c, where);
    e.cue = text(j["cue"], where + ": cue");
    if (e.cue.empty()) fail(where + " has an empty cue");
    if (j.contains("arg")) {
      const json& a = j["arg"];
      // Integers are tested first because is_number() is true for them too. An arg of 3 sets
      // intValue 3 and floatValue 3.0, while 2.5 sets only floatValue.
      if (a.is_number_integer()) {
        e.arg.intValue = a.get<int>();
        e.arg.floatValue = static_cast<float>(e.arg.intValue);
      } else if (a.is_number()) {
        e.arg.floatValue = a.get<float>();
      } else if (a.is_string()) {
        e.arg.text = a.get<std::string>();
      } else {
        fail(where + " \"" + e.cue + "\": arg must be an int, a float or a text, got " + a.dump());
      }
    }
    return e;
  }

  BoneTrack bone(const json& j, const AnimationClip& c) const {
    const std::string where = "clip \"" + c.name + "\", a bone";
    expectObject(j, where);
    allowKeys(j, where, {"path", "position", "rotation", "scale"});
    BoneTrack b;
    if (!j.contains("path")) fail(where + " has no path");
    b.path = text(j["path"], where + " path");
    const std::string at = "clip \"" + c.name + "\", bone \"" + b.path + "\"";
    // keys() has checked the shape and number type of every entry, so the conversions here need no
    // tests. The position key [0.5, 0.1, 0.2] adds (0.1, 0.2, 0) at time 0.5.
    for (const json& k : keys(j, "position", c, at, 3, 4)) b.position.add(k[0].get<float>(), vec(k, 0));
    for (const json& k : keys(j, "rotation", c, at, 2, 2)) b.rotation.add(k[0].get<float>(), k[1].get<float>());
    // A scale without z gets 1 instead of 0, so the bone keeps its depth.
    for (const json& k : keys(j, "scale", c, at, 3, 4)) b.scale.add(k[0].get<float>(), vec(k, 1));
    return b;
  }

  // k holds the time at index 0, so only a key of four entries carries a z.
  static Vec3 vec(const json& k, float missingZ) {
    return {k[1].get<float>(), k[2].get<float>(), k.size() == 4 ? k[3].get<float>() : missingZ};
  }

  // The keys of one channel, each [time, values...], checked for shape and time order.
  const json& keys(const json& bone, const char* channel, const AnimationClip& c, const std::string& where,
                   std::size_t minSize, std::size_t maxSize) const {
    const json& ks = list(bone, channel, where);
    const std::string at = where + ", " + channel;
    // Lies below every time clipTime() lets through, so a first key at 0 passes the order test.
    float last = -1;
    for (const json& k : ks) {
      if (!k.is_array() || k.size() < minSize || k.size() > maxSize)
        fail(at + ": a key must be [time, " + (maxSize == 2 ? "degrees" : "x, y(, z)") + "], got " + k.dump());
      // Called for its check alone. A text among the numbers fails here with an AssetError instead
      // of raising the json library's own exception in bone().
      for (const json& n : k) number(n, at + " key " + k.dump());
      const float t = clipTime(k[0], c, at);
      // Equal times fail as well, so times rise strictly, as the binary search in Curve::sample()
      // needs.
      if (t <= last) fail(at + ": keys out of time order at " + k[0].dump());
      last = t;
    }
    return ks;
  }

  AnimatorState state(const json& j, const AnimatorController& c) const {
    AnimatorState s;
    s.name = name(j, "state");
    const std::string where = "state \"" + s.name + "\"";
    allowKeys(j, where, {"name", "clip", "speed"});
    if (!j.contains("clip")) fail(where + " has no clip");
    const std::string clip = text(j["clip"], where + " clip");
    // The name is resolved once, here; the state keeps only the index.
    s.clip = c.clipIndex(clip);
    if (s.clip < 0) fail(where + ": clip \"" + clip + "\" is not a clip");
    if (j.contains("speed")) s.speed = number(j["speed"], where + " speed");
    // Zero is allowed.
    if (s.speed < 0) fail(where + ": speed must not be negative");
    return s;
  }

  void transition(const json& j, AnimatorController& c) const {
    expectObject(j, "a transition");
    allowKeys(j, "a transition", {"from", "to", "conditions", "exitTime"});
    if (!j.contains("from") || !j.contains("to")) fail("a transition needs \"from\" and \"to\"");
    const std::string from = text(j["from"], "transition from");
    const std::string to = text(j["to"], "transition to");
    const std::string where = "transition \"" + from + "\" to \"" + to + "\"";
    AnimatorTransition t;
    t.to = c.stateIndex(to);
    if (t.to < 0) fail(where + ": \"" + to + "\" is not a state");
    // -1 means any state here, but it is also what a failed lookup gives, so the next line tests
    // the name as well to tell the two apart.
    const int source = from == "*" ? -1 : c.stateIndex(from);
    if (from != "*" && source < 0) fail(where + ": \"" + from + "\" is not a state");
    if (j.contains("exitTime")) {
      // Stays unset without the key, which differs from an exitTime of 0.
      t.exitTime = number(j["exitTime"], where + " exitTime");
      if (*t.exitTime < 0) fail(where + ": exitTime must not be negative");
    }
    for (const json& k : list(j, "conditions", where)) t.conditions.push_back(condition(k, c, where));
    // An empty condition list would hold at once, so a transition must have at least one thing to
    // wait for.
    if (t.conditions.empty() && !t.exitTime) fail(where + " has neither conditions nor an exit time");
    // Appending keeps file order within each list, and that order is the transitions' priority.
    auto& into = source < 0 ? c.anyStateTransitions : c.states[static_cast<std::size_t>(source)].transitions;
    into.push_back(std::move(t));
  }

  AnimatorCondition condition(const json& j, const AnimatorController& c, const std::string& transition) const {
    const std::string where = transition + ", a condition";
    expectObject(j, where);
    allowKeys(j, where, {"param", "equals", "greater", "less"});
    if (!j.contains("param")) fail(where + " has no \"param\"");
    const std::string name = text(j["param"], where + " param");
    AnimatorCondition k;
    k.parameter = c.parameterIndex(name);
    if (k.parameter < 0) fail(where + ": \"" + name + "\" is not a parameter");
    // The type decides both which operators are allowed and how the threshold is read.
    const ParameterType type = c.parameters[static_cast<std::size_t>(k.parameter)].type;
    const char* op = nullptr;
    // Goes through all three names even after a match, so that {"greater": 1, "less": 5} is
    // refused rather than half used. A range takes two conditions.
    for (const char* o : {"equals", "greater", "less"})
      if (j.contains(o)) {
        if (op) fail(where + " on \"" + name + "\" has more than one operator");
        op = o;
      }
    const std::string at = where + " on \"" + name + "\"";
    const std::string opName = op ? op : "";
    // "equals" on a float matches none of these cases and fails, as does any operator on a trigger
    // or a missing one on another type.
    const bool allowed = (type == ParameterType::Trigger && !op) ||
                         (type == ParameterType::Bool && opName == "equals") || (type == ParameterType::Int && op) ||
                         (type == ParameterType::Float && (opName == "greater" || opName == "less"));
    if (!allowed)
      fail(at + ": " + (op ? "\"" + opName + "\" does not apply" : std::string("an operator is needed")) +
           " (bool: equals; int: equals, greater, less; float: greater, less; trigger: none)");
    // A trigger skips this and keeps ConditionMode::Set. For an int parameter, "less": 1 gives
    // Less with threshold.integer 1, while "less": 1.5 is refused by value().
    if (op) {
      k.mode = opName == "equals"    ? ConditionMode::Equals
               : opName == "greater" ? ConditionMode::Greater
                                     : ConditionMode::Less;
      k.threshold = value(j[op], type, at);
    }
    return k;
  }

  std::string path_;
};

}  // namespace

AnimatorController AnimatorControllerLoader::parse(std::string_view text, const std::string& path) {
  // The false turns parse exceptions off: malformed text yields a discarded value, which is
  // reported below as an AssetError with the path.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw AssetError("animator controller \"" + path + "\": malformed JSON");
  return Reader(path).read(doc);
}

std::shared_ptr<const AnimatorController> AnimatorControllerLoader::load(Assets& assets, const std::string& path) {
  const std::optional<std::string> text = assets.readFile(path + ".json");
  // An absent file is not an error at this level; the null leaves that decision to the caller.
  if (!text) return nullptr;
  try {
    return std::make_shared<const AnimatorController>(parse(*text, path));
  } catch (const AssetError& e) {
    // Logged and then passed on, so the caller still learns of the failure. parse() called
    // directly throws without logging.
    log::error("{}", e.what());
    throw;
  }
}

}  // namespace tf
