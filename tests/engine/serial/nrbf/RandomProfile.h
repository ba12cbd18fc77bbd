/*
 * Draws one value for each member of a record shape, in member order and of the member's kind. All
 * randomness comes from the caller's engine, so the same seed and shape give the same profile
 * again in one build.
 */
#pragma once
// Random values for a shape, for round trips and as fuzz seeds: lengths around the capacity
// steps, nulls, repeated and non-ASCII strings.
#include "engine/serial/nrbf/MemberValue.h"
#include "engine/serial/nrbf/RecordShape.h"

#include <random>
#include <vector>

namespace tf {

// The result must stay parallel to shape.members(). The switch has no default, so a new kind
// without a case would push nothing and shift the values after it.
inline std::vector<nrbf::MemberValue> randomProfile(const nrbf::RecordShape& shape, std::mt19937& rng) {
  using namespace nrbf;
  static const char* const kTexts[] = {
      "-", "", "Ash", "J\u00e4ger", "\u72e9\u4eba", "1-2-3", "-1|12/21/2026 10:00:00", "\U0001F3F9"};
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto length = [&] {
    static const int kLengths[] = {0, 1, 3, 4, 5, 8, 9, 17, 33, 300};
    return kLengths[pick(10)];
  };
  auto text = [&] { return std::string(kTexts[pick(8)]) + (pick(3) == 0 ? std::to_string(pick(5)) : ""); };
  auto number = [&] { return static_cast<std::int32_t>(rng()); };
  std::vector<MemberValue> v;
  for (const MemberShape& m : shape.members()) {
    // Drawn for numbers too, which ignore it; a string, list or map is null one time in twelve.
    bool null = pick(12) == 0;
    switch (m.kind) {
      case MemberKind::String: v.push_back(null ? MemberValue(Null{}) : MemberValue(text())); break;
      case MemberKind::Single: v.push_back(std::uniform_real_distribution<float>(0, 1)(rng)); break;
      case MemberKind::Int32: v.push_back(number()); break;
      case MemberKind::Int32List: {
        Int32List l;
        for (int i = length(); i > 0; --i) l.push_back(pick(2) ? pick(1000) : number());
        v.push_back(null ? MemberValue(Null{}) : MemberValue(l));
        break;
      }
      case MemberKind::StringList: {
        StringList l;
        for (int i = length(); i > 0; --i) l.push_back(pick(4) == 0 ? std::nullopt : std::optional(text()));
        v.push_back(null ? MemberValue(Null{}) : MemberValue(l));
        break;
      }
      case MemberKind::Int32Map: {
        Int32Map map;
        // A key drawn twice overwrites its entry, so the map can end up smaller than the length
        // drawn.
        for (int i = length(); i > 0; --i) map[pick(2) ? pick(400) : number()] = number();
        v.push_back(null ? MemberValue(Null{}) : MemberValue(map));
        break;
      }
    }
  }
  return v;
}

}  // namespace tf
