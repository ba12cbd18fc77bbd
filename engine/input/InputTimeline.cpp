/*
 * Reads scripted finger events from JSON and checks them strictly, so that a bad script is refused
 * whole instead of playing oddly. parse walks the list once, handing each entry to event together
 * with two pieces of running state: the fingers now down and the last time seen. The helpers throw
 * Failure at the first problem, and parse turns it into the error text. readFile adds file access
 * and logging on top.
 */
#include "engine/input/InputTimeline.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

namespace tf {
namespace {

using json = nlohmann::json;

// Internal to this parser: thrown by the helpers and caught in parse, so callers see only the
// error text.
struct Failure {
  std::string what;
};

// The index counts from 0, so the second entry is reported as "event 1: ".
std::string at(std::size_t i) { return "event " + std::to_string(i) + ": "; }

Vec2 point(const json& j, const std::string& where) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw Failure{where + "expected [x, y], got " + j.dump()};
  return {j[0].get<float>(), j[1].get<float>()};
}

// Checks one entry against those before it and updates down and lastTime for the next, so entries
// must be passed in list order.
TouchEvent event(const json& e, std::size_t i, std::map<int, Vec2>& down, double& lastTime) {
  if (!e.is_object()) throw Failure{at(i) + "expected an object, got " + e.dump()};
  // Unknown keys are refused so that a misspelt optional "position" is not silently taken as left
  // out.
  for (auto it = e.begin(); it != e.end(); ++it)
    if (it.key() != "time" && it.key() != "finger" && it.key() != "phase" && it.key() != "position")
      throw Failure{at(i) + "unknown key \"" + it.key() + "\""};
  TouchEvent ev;
  if (!e.contains("time") || !e["time"].is_number()) throw Failure{at(i) + "\"time\" must be a number of seconds"};
  ev.time = e["time"].get<double>();
  if (ev.time < 0) throw Failure{at(i) + "negative time"};
  // Equal times pass, so several fingers can act at the same moment.
  if (ev.time < lastTime) throw Failure{at(i) + "time goes backwards (events must be in time order)"};
  lastTime = ev.time;
  if (!e.contains("finger") || !e["finger"].is_number_integer() || e["finger"].get<int>() < 0)
    throw Failure{at(i) + "\"finger\" must be a whole number of 0 or more"};
  ev.finger = e["finger"].get<int>();
  if (!e.contains("phase") || !e["phase"].is_string()) throw Failure{at(i) + "\"phase\" must be a text"};
  const auto phase = parseTouchPhase(e["phase"].get<std::string>());
  if (!phase) throw Failure{at(i) + "unknown phase \"" + e["phase"].get<std::string>() + "\""};
  ev.phase = *phase;

  const std::string who = at(i) + "finger " + std::to_string(ev.finger) + " ";
  // down maps each finger still on the screen to its last position; being in the map is what
  // counts as having begun.
  const auto held = down.find(ev.finger);
  if (ev.phase == TouchPhase::Began) {
    if (held != down.end()) throw Failure{who + "begins again without having ended"};
    if (!e.contains("position")) throw Failure{at(i) + "a began event needs a \"position\""};
  } else if (held == down.end()) {
    throw Failure{who + "is " + std::string(touchPhaseName(ev.phase)) + " without having begun"};
  }
  // held->second can be read here because a began event without a position was refused above, and
  // so was any other phase for a finger not down. A finger that began at [100, 200] and ends
  // without a position ends at (100, 200).
  ev.position = e.contains("position") ? point(e["position"], at(i) + "\"position\": ") : held->second;
  // Erasing the finger lets a later event begin it again.
  if (isFinished(ev.phase))
    down.erase(ev.finger);
  else
    down[ev.finger] = ev.position;
  return ev;
}

}  // namespace

std::optional<InputTimeline> InputTimeline::parse(std::string_view text, std::string& error) {
  // With exceptions switched off, malformed text comes back as a discarded value instead of a
  // throw.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "malformed JSON";
    return std::nullopt;
  }
  try {
    if (!doc.is_object()) throw Failure{"expected an object with \"events\""};
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "screen" && it.key() != "events") throw Failure{"unknown key \"" + it.key() + "\""};
    InputTimeline t;
    if (doc.contains("screen")) {
      t.screen = point(doc["screen"], "\"screen\": ");
      // The same lower limit that Input::setScreenSize applies.
      if (t.screen->x < 1 || t.screen->y < 1) throw Failure{"\"screen\" must be at least one pixel each way"};
    }
    if (!doc.contains("events") || !doc["events"].is_array()) throw Failure{"\"events\" must be an array"};
    std::map<int, Vec2> down;
    double lastTime = 0;
    const json& list = doc["events"];
    t.events.reserve(list.size());
    // Fingers still down after the last event are accepted; no ending is demanded or added.
    for (std::size_t i = 0; i < list.size(); ++i) t.events.push_back(event(list[i], i, down, lastTime));
    return t;
  } catch (const Failure& f) {
    error = f.what;
    return std::nullopt;
  }
}

std::optional<InputTimeline> InputTimeline::readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log::error("input timeline {}: cannot be read", file.string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  std::string error;
  auto t = parse(s.str(), error);
  if (!t) log::error("input timeline {}: {}", file.string(), error);
  return t;
}

}  // namespace tf
