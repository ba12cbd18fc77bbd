/*
 * Keeps one table that ties each saved member to its name, its save-format kind and a pair of
 * functions that copy it out of and into PlayerData. The helpers text, scalar, ints, texts and
 * intMap build the entries from a pointer to member, and shape, position, toValues and fromValues
 * all walk the same table. Its order is therefore the order of the shape and of the value lists:
 * moving an entry changes the file layout and every position at once.
 */
#include "game/data/PlayerDataMembers.h"

#include <functional>

namespace tf {
namespace {

using nrbf::MemberKind;
using nrbf::MemberValue;

// One entry per member, in file order: its name, its kind, and how it maps to PlayerData.
struct Member {
  const char* name;
  // Must agree with the type that get returns, since the shape announces this kind for the value.
  MemberKind kind;
  std::function<MemberValue(const PlayerData&)> get;
  // Takes the value as an rvalue so that long lists and maps are moved into the profile, not
  // copied.
  std::function<void(PlayerData&, MemberValue&&)> set;
};

// An absent text is written as Null and comes back absent, so it stays distinct from an empty
// string.
Member text(const char* name, PlayerData::Text PlayerData::*m) {
  return {name, MemberKind::String,
          [m](const PlayerData& d) -> MemberValue { return d.*m ? MemberValue(*(d.*m)) : MemberValue(nrbf::Null{}); },
          [m](PlayerData& d, MemberValue&& v) {
            if (auto* s = std::get_if<std::string>(&v))
              d.*m = std::move(*s);
            else
              d.*m = std::nullopt;
          }};
}

// T and K are given separately and must match, as float with Single or int with Int32. There is no
// Null case here: std::get throws when the value holds another type, so the values must have the
// shape's kinds.
template <class T, MemberKind K> Member scalar(const char* name, T PlayerData::*m) {
  return {name, K, [m](const PlayerData& d) -> MemberValue { return d.*m; },
          [m](PlayerData& d, MemberValue&& v) { d.*m = std::get<T>(v); }};
}

// A null list in a file reads as an empty one: the game never keeps a list absent.
Member ints(const char* name, std::vector<int> PlayerData::*m) {
  return {name, MemberKind::Int32List, [m](const PlayerData& d) -> MemberValue { return nrbf::Int32List(d.*m); },
          [m](PlayerData& d, MemberValue&& v) {
            // Any other value, Null included, leaves the member as it was; it ends up empty
            // because fromValues starts from a default PlayerData.
            if (auto* l = std::get_if<nrbf::Int32List>(&v)) d.*m = std::move(*l);
          }};
}

// Works as ints does for the list itself, but its elements are optional texts, so a single entry
// may be null.
Member texts(const char* name, std::vector<PlayerData::Text> PlayerData::*m) {
  return {name, MemberKind::StringList, [m](const PlayerData& d) -> MemberValue { return nrbf::StringList(d.*m); },
          [m](PlayerData& d, MemberValue&& v) {
            if (auto* l = std::get_if<nrbf::StringList>(&v)) d.*m = std::move(*l);
          }};
}

// Reading and writing differ for an absent map: it is written as Null but read back as an empty
// map.
Member intMap(const char* name, PlayerData::IntMap PlayerData::*m) {
  return {name, MemberKind::Int32Map,
          [m](const PlayerData& d) -> MemberValue { return d.*m ? MemberValue(*(d.*m)) : MemberValue(nrbf::Null{}); },
          [m](PlayerData& d, MemberValue&& v) {
            // As for lists: a profile read from a file always has its maps, so that it is saved again.
            auto* map = std::get_if<nrbf::Int32Map>(&v);
            d.*m = map ? std::move(*map) : nrbf::Int32Map{};
          }};
}

// Built on the first call and then shared, so the references handed out stay valid and the
// pointers to members are bound once.
const std::vector<Member>& members() {
  static const std::vector<Member> kMembers = {
      text("playername", &PlayerData::playername),
      text("customerId", &PlayerData::customerId),
      scalar<float, MemberKind::Single>("soundvolume", &PlayerData::soundvolume),
      scalar<int, MemberKind::Int32>("equipedArmor", &PlayerData::equipedArmor),
      scalar<int, MemberKind::Int32>("equipedWeapon", &PlayerData::equipedWeapon),
      scalar<int, MemberKind::Int32>("languageIndex", &PlayerData::languageIndex),
      scalar<int, MemberKind::Int32>("tutorialState", &PlayerData::tutorialState),
      ints("armorOWned", &PlayerData::armorOWned),
      ints("weaponOwned", &PlayerData::weaponOwned),
      ints("skillsOwned", &PlayerData::skillsOwned),
      ints("skillsEquipped", &PlayerData::skillsEquipped),
      ints("itemsEquipped", &PlayerData::itemsEquipped),
      ints("itemsOwned", &PlayerData::itemsOwned),
      ints("craftableItm", &PlayerData::craftableItm),
      ints("craftableWpn", &PlayerData::craftableWpn),
      ints("craftableArmor", &PlayerData::craftableArmor),
      texts("huntsearch", &PlayerData::huntsearch),
      texts("dailyHunts", &PlayerData::dailyHunts),
      texts("promotitems", &PlayerData::promotitems),
      intMap("materialOwned", &PlayerData::materialOwned),
      intMap("baitOwned", &PlayerData::baitOwned),
      ints("map1AvaHunt", &PlayerData::map1AvaHunt),
      ints("map2AvaHunt", &PlayerData::map2AvaHunt),
      ints("map3AvaHunt", &PlayerData::map3AvaHunt),
      ints("map4AvaHunt", &PlayerData::map4AvaHunt),
      ints("map5AvaHunt", &PlayerData::map5AvaHunt),
      ints("map6AvaHunt", &PlayerData::map6AvaHunt),
      ints("map7AvaHunt", &PlayerData::map7AvaHunt),
  };
  return kMembers;
}

}  // namespace

const nrbf::RecordShape& PlayerDataMembers::shape() {
  // Derived from members() and not listed again, so that names, kinds and order cannot drift from
  // the table the values are built with.
  static const nrbf::RecordShape kShape = [] {
    std::vector<nrbf::MemberShape> m;
    for (const Member& x : members()) m.push_back({x.name, x.kind});
    return nrbf::RecordShape("PlayerData", std::move(m));
  }();
  return kShape;
}

// Compares the characters of the names, capitals included: "playername" gives 0 and "soundvolume"
// 2, while an unknown name runs to the end and gives 28. Check the result against the count before
// using it as an index.
std::size_t PlayerDataMembers::position(std::string_view name) {
  const auto& all = members();
  std::size_t i = 0;
  while (i < all.size() && all[i].name != name) ++i;
  return i;
}

std::vector<MemberValue> PlayerDataMembers::toValues(const PlayerData& data) {
  std::vector<MemberValue> values;
  for (const Member& m : members()) values.push_back(m.get(data));
  return values;
}

// Pairs values with members by place alone and stops at the shorter of the two: a short list
// leaves the remaining members at their defaults, and surplus values are ignored.
PlayerData PlayerDataMembers::fromValues(std::vector<MemberValue> values) {
  PlayerData d;
  for (std::size_t i = 0; i < members().size() && i < values.size(); ++i) members()[i].set(d, std::move(values[i]));
  return d;
}

}  // namespace tf
