/*
 * Keeps one hunter's profile, worn armour and bow, and the combat statistics that follow from
 * them. The local player reads the profile from disk, dresses from its equipment codes, publishes
 * those codes through CorvaneTouchSyn and turns the matching catalogue entries into statistics,
 * stamina costs, bow damage and arrows. A player that isn't local neither reads nor writes the
 * file; it is dressed through PlayerDressing instead. The order matters: the profile must be
 * loaded before dressing, and a profile from the cloud must reach the disk before dressing,
 * because dressing reads the file again. Health and timed boosts are passed on to vitals_.
 */
#include "game/player/PlayerState.h"

#include "engine/animation/SpriteSkin.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/data/ArmorInfo.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/EquipmentPaths.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "game/data/ProfileMend.h"
#include "game/data/WeaponInfo.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/BowDamage.h"
#include "game/player/EquipmentCatalogues.h"
#include "game/player/PlayerDressing.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRoster.h"
#include "game/player/SkillText.h"
#include "game/player/WearArmor.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace tf {

// setPlayerEquipmment comes first because it loads the profile, and the volume and customer id
// used further down are read from it. The layer switch follows the dressing so that the freshly
// created armour and bow are sorted too.
void PlayerState::onStartLocalPlayer() {
  setPlayerEquipmment();
  AudioSystem::of(engine()).setListenerVolume(soundvolume);
  if (auto* roster = scene().findObjectOfType<PlayerRoster>()) roster->setLocalPlayer(*this);
  uiToggle("Player", 0.1f);
  // Starting as a copy put the trail, aim line, shadow and bow effects on a co-player layer,
  // behind the monsters; the local hunter's belong with his body.
  if (auto* movement = getComponent<PlayerMovement>()) movement->uiToggle("Player");
  // The value "-" skips both the login and the clock. A missing id compares as different from "-",
  // so it still takes this branch.
  if (customerId != "-") {
    if (auto* backend = scene().findObjectOfType<backendManager>())
      backend->loginWithClientID(customerId.value_or(""), serverTimeSetter());
    startRoutine(clockRoutine());
  }
  startRoutine(statisticsAfterStart());  // the home screen needs the time to load its catalogues
}

// Whatever the direction of the notification: the phone may never come back.
void PlayerState::onApplicationPause(bool) { saveEverywhere(); }
void PlayerState::onApplicationQuit() { saveEverywhere(); }

// Neither step waits for an answer from the other. SaveState repeats the test for a loaded local
// profile, so calling this on a copy writes nothing.
void PlayerState::saveEverywhere() {
  // The cloud copy first: the phone may be gone before the file is written.
  if (isLocalPlayer() && materialowned)
    if (auto* backend = scene().findObjectOfType<backendManager>()) backend->cloudSave(toData());
  SaveState();
}

// The save has to come before setPlayerEquipmment, which starts by calling loadData. Without it
// the old file would be read back over the profile just taken. Statistics are applied last, since
// they depend on the equipment codes, and are left alone when no catalogues are found.
void PlayerState::takeCloudProfile(PlayerData profile) {
  fromData(std::move(profile));
  SaveState();
  setPlayerEquipmment();
  if (const auto* home = scene().findObjectOfType<EquipmentCatalogues>(true)) applyWornStatistics(*home);
}

// The answer can arrive much later, so the callback holds a Ref and tests it at that moment
// instead of capturing a bare pointer to the player.
backendManager::SetTime PlayerState::serverTimeSetter() {
  return [self = Ref<PlayerState>(this)](DateTime time) {
    if (self) self->currentTime = time;
  };
}

// Runs for as long as the player's routines do. Each tick adds a minute to whatever currentTime
// holds by then, so a server time that arrives between two ticks is carried on from, not
// overwritten. The value moves in whole minutes: 90 seconds after the start this loop has added
// one minute, not one and a half.
Routine PlayerState::clockRoutine() {
  for (;;) {
    co_await seconds(60);
    currentTime = currentTime.addMinutes(1);
  }
}

// Mending works on the loaded data before any of it reaches the live fields, so the rest of the
// class sees the mended values only. With no profile to load, a new one is made and saved at once,
// which means later calls find a file.
void PlayerState::loadData() {
  if (!isLocalPlayer()) return;  // only the local player's copy owns the file
  if (std::optional<PlayerData> d = ProfileFile::load(engine())) {
    // Not saved now: the file stays as it is until the next save moment.
    ProfileMend::mend(*d, engine().assets());
    fromData(std::move(*d));
    return;
  }
  fromData(ProfileDefaults::newProfile(engine().utcNow()));
  SaveState();
}

// materialowned doubles as the sign that a profile has been loaded. Without that test, a save
// moment arriving before loadData would write blank fields over the player's file.
void PlayerState::SaveState() {
  if (!isLocalPlayer() || !materialowned) return;
  ProfileFile::save(engine(), toData());
}

// Reads the file again on each call, so changes to the live profile that haven't been saved are
// lost here. An equipment code is level * 100 + catalogue position: 203 is position 3 at level 2,
// and 203 / 100 passes on the 2.
void PlayerState::setPlayerEquipmment() {
  loadData();
  loadArmor(EquipmentPaths::armor(equipedArmor), equipedArmor, equipedArmor / 100);
  loadWeapon(EquipmentPaths::weapon(equipedWeapon), EquipmentPaths::arrow(equipedWeapon),
             EquipmentPaths::charge(equipedWeapon), equipedWeapon, equipedWeapon / 100);
}

// Swaps one worn piece for another. worn is a reference to the caller's member, so the next swap
// knows what to destroy. The sibling position must be kept: uiToggle finds the armour as child 3
// and the bow as child 4 of the player.
GameObject& PlayerState::wear(const Prefab& piece, Ref<GameObject>& worn, int childPosition) {
  if (worn) scene().destroy(*worn);
  GameObject& go = piece.instantiate(scene(), &gameObject());
  go.setSiblingIndex(childPosition);
  worn = &go;
  return go;
}

// The armor member takes the new prefab before releaseUnused runs, so this player no longer keeps
// the old one in use. The trail colours come from the piece's WearArmor; a piece without one
// leaves the trail as it was.
void PlayerState::loadArmor(const std::string& currentArmor, int index, int /*level*/) {
  sendEquipment();
  armor = engine().assets().load<Prefab>(currentArmor);
  GameObject& worn = wearArmor(wear(*armor, wornArmor_, 3));
  engine().assets().releaseUnused();
  equipedArmor = index;
  if (const WearArmor* wa = worn.getComponent<WearArmor>())
    if (auto* m = getComponent<PlayerMovement>()) m->changeTrail(wa->color1, wa->color2);
}

// Unlike the armour's trail, the arrow type is changed even when the bow has no WearArmor, with
// default colours in that case, because the new arrow and charge prefabs must reach PlayerMovement
// regardless. Unused assets are released after that hand-over, once the old arrow and charge have
// been replaced there as well.
void PlayerState::loadWeapon(const std::string& currentWeapon, const std::string& currentArrow,
                             const std::string& currentCharge, int index, int /*level*/) {
  sendEquipment();
  charge = engine().assets().load<Prefab>(currentCharge);
  weapon = engine().assets().load<Prefab>(currentWeapon);
  GameObject& worn = wearArmor(wear(*weapon, wornWeapon_, 4));
  arrow = engine().assets().load<Prefab>(currentArrow);
  if (auto* m = getComponent<PlayerMovement>()) {
    const WearArmor* wa = worn.getComponent<WearArmor>();
    const Color none;
    m->changeArrowType(arrow, wa ? wa->color1 : none, charge, wa ? wa->color2 : none, wa ? wa->color3 : none);
  }
  engine().assets().releaseUnused();
  equipedWeapon = index;
}

// Adds to the counts, so an index listed twice is added twice and a negative amount takes away.
// Only the pairs present in both lists are used: three indexes with two amounts change the first
// two materials. The money is still added when the lists differ in length or are empty.
void PlayerState::addMaterialOwned(const std::vector<int>& indexes, const std::vector<int>& number, int money) {
  if (!materialowned) {
    log::error("addMaterialOwned on a player copy with no profile");
    return;
  }
  if (number.size() < indexes.size())
    log::error("addMaterialOwned: {} materials but only {} amounts; the extra materials are skipped", indexes.size(),
               number.size());
  const std::size_t n = std::min(indexes.size(), number.size());
  // A count stops at the limits of its saved 32-bit field instead of wrapping round.
  auto add = [this](int key, int amount) {
    int& count = (*materialowned)[key];
    // The sum is made in long long and clamped before narrowing: 2147483647 plus 5 stays at
    // 2147483647. The lower limit is that of int, not zero, so a caller that spends must check
    // first that there is enough.
    count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + amount,
                                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  };
  for (std::size_t i = 0; i < n; ++i) add(indexes[i], number[i]);
  add(ProfileDefaults::kMoneyKey, money);
}

// One index unlocks an armour and a bow together. It is a bare catalogue position, so the level is
// stripped from each stored code before comparing: an owned 203 counts as 3. A match in any of the
// four lists blocks both additions, which keeps repeated calls from adding duplicates.
void PlayerState::addCraftable(int index) {
  auto has = [index](const std::vector<int>& codes) {
    return std::any_of(codes.begin(), codes.end(), [index](int c) { return c % 100 == index; });
  };
  if (has(craftableArmor) || has(craftableWpn) || has(armorOWned) || has(weaponOwned)) return;
  craftableArmor.push_back(index);
  craftableWpn.push_back(index);
}

namespace {
// The live profile fields and the saved members they map to, one to one.
constexpr auto kProfileFields = std::make_tuple(std::pair{&PlayerState::playerName, &PlayerData::playername},
                                                std::pair{&PlayerState::customerId, &PlayerData::customerId},
                                                std::pair{&PlayerState::soundvolume, &PlayerData::soundvolume},
                                                std::pair{&PlayerState::equipedArmor, &PlayerData::equipedArmor},
                                                std::pair{&PlayerState::equipedWeapon, &PlayerData::equipedWeapon},
                                                std::pair{&PlayerState::languageindex, &PlayerData::languageIndex},
                                                std::pair{&PlayerState::tutorialState, &PlayerData::tutorialState},
                                                std::pair{&PlayerState::armorOWned, &PlayerData::armorOWned},
                                                std::pair{&PlayerState::weaponOwned, &PlayerData::weaponOwned},
                                                std::pair{&PlayerState::skillsOwned, &PlayerData::skillsOwned},
                                                std::pair{&PlayerState::skillsEquipped, &PlayerData::skillsEquipped},
                                                std::pair{&PlayerState::itemsEquipped, &PlayerData::itemsEquipped},
                                                std::pair{&PlayerState::itemsOwned, &PlayerData::itemsOwned},
                                                std::pair{&PlayerState::craftableitm, &PlayerData::craftableItm},
                                                std::pair{&PlayerState::craftableWpn, &PlayerData::craftableWpn},
                                                std::pair{&PlayerState::craftableArmor, &PlayerData::craftableArmor},
                                                std::pair{&PlayerState::huntSearch, &PlayerData::huntsearch},
                                                std::pair{&PlayerState::DailyHunt, &PlayerData::dailyHunts},
                                                std::pair{&PlayerState::promotedItems, &PlayerData::promotitems},
                                                std::pair{&PlayerState::materialowned, &PlayerData::materialOwned},
                                                std::pair{&PlayerState::baitOwned, &PlayerData::baitOwned},
                                                std::pair{&PlayerState::map1AvaHunt, &PlayerData::map1AvaHunt},
                                                std::pair{&PlayerState::map2AvaHunt, &PlayerData::map2AvaHunt},
                                                std::pair{&PlayerState::map3AvaHunt, &PlayerData::map3AvaHunt},
                                                std::pair{&PlayerState::map4AvaHunt, &PlayerData::map4AvaHunt},
                                                std::pair{&PlayerState::map5AvaHunt, &PlayerData::map5AvaHunt},
                                                std::pair{&PlayerState::map6AvaHunt, &PlayerData::map6AvaHunt},
                                                std::pair{&PlayerState::map7AvaHunt, &PlayerData::map7AvaHunt});

// Calls fn once for each pair in the table, in table order. Loading and saving both go through
// here, so a field added to the table is carried both ways, and one left out is silently neither
// saved nor restored.
template <class Fn> void forEachProfileField(Fn&& fn) {
  std::apply([&](auto... field) { (fn(field.first, field.second), ...); }, kProfileFields);
}
}  // namespace

// Copies each field, leaving the live profile untouched, so a snapshot can be taken in the middle
// of play.
PlayerData PlayerState::toData() const {
  PlayerData d;
  forEachProfileField([&](auto live, auto saved) { d.*saved = this->*live; });
  return d;
}

// Takes its argument by value so the lists and maps can be moved out of it. Every field in the
// table is replaced, including those that are empty in d; nothing is merged with the old profile.
void PlayerState::fromData(PlayerData d) {
  forEachProfileField([&](auto live, auto saved) { this->*live = std::move(d.*saved); });
}

void PlayerState::reflect(Reflector& r) {
  r.field("skeleton", skeleton);
  vitals_.reflect(r);
}

// ---- Equipment statistics ----

namespace {

using Stats = EquipmentStatistics;

// What each slot of the setters' arrays sets; a null slot is unused.
constexpr std::array<int Stats::*, 7> kDefences{&Stats::defence,        &Stats::fireDefence,   &Stats::IceDefence,
                                                &Stats::thunderDefence, &Stats::posionDefence, &Stats::acidDefence,
                                                &Stats::darkDefence};
constexpr std::array<float Stats::*, 2> kRecovery{&Stats::recoverablePercent, &Stats::recoverableDelay};
// Positions 6 to 9 are accepted but ignored, and thunder sits at the end instead of beside the
// other elements. The order is what callers of setDamageRelatedStates must follow, so moving an
// entry changes the meaning of their arrays.
constexpr std::array<float Stats::*, 13> kDamage{&Stats::rawDamageExtraPercent,
                                                 &Stats::fireDamageExtraPercent,
                                                 &Stats::iceDamageExtraPercent,
                                                 &Stats::posionDamageExtraPercent,
                                                 &Stats::darkdamageExtraPecent,
                                                 &Stats::acidDamageExtraPercent,
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 &Stats::critialChance,
                                                 &Stats::criticalDamageMultipler,
                                                 &Stats::thunderDamageExtraPercent};
// Two groups of three: damage, critical chance and critical damage for charge level 2, then the
// same for level 3. Level 1 has no slots because it adds nothing.
constexpr std::array<float Stats::*, 6> kCharge{&Stats::chargeLevel2Damage,         &Stats::chargeLevel2CritialChance,
                                                &Stats::chargeLevel2CriticalDamage, &Stats::chargeLevel3Damage,
                                                &Stats::chargeLevel3CritialChance,  &Stats::chargeLevel3CriticalDamage};

// Sharing N between both arrays makes a table and a value array of different lengths a compile
// error. A null slot skips its value, so the statistic behind it keeps what it had.
template <class T, std::size_t N>
void assign(Stats& stats, const std::array<T Stats::*, N>& slots, const std::array<T, N>& values) {
  for (std::size_t i = 0; i < N; ++i)
    if (slots[i]) stats.*slots[i] = values[i];
}

}  // namespace

std::string PlayerState::skillText() const { return SkillText::build(skillsEquipped); }

// Only the local player publishes, so a copy being dressed can't send its owner's equipment out
// again.
void PlayerState::sendEquipment() {
  if (!isLocalPlayer()) return;
  if (auto* syn = getComponent<CorvaneTouchSyn>()) syn->CmdInitalMakePlayer(equipedArmor, equipedWeapon, skillText());
}

// Applies a full set of equipment statistics. rebuild comes first because the stamina costs are
// read from its result. The armour level goes into the rebuild, while the bow level only affects
// the damage table made below.
void PlayerState::setPlayerState(const ArmorInfo& armorInfo, const WeaponInfo& weaponIfo, int armorLevel,
                                 int weaponLevel) {
  if (isLocalPlayer() && isClient()) sendEquipment();
  stats_.rebuild(armorInfo, weaponIfo, armorLevel, skillsEquipped);
  if (auto* m = getComponent<PlayerMovement>()) {
    m->staminaCost = stats_.staminaCosts();
    // Kept per player: two hunters with the same bow at different levels share its template.
    m->bow().bowDamage = std::make_shared<const BowDamage>(EquipmentStatistics::bowDamage(weaponIfo, weaponLevel));
    // The arrows are removed and made again once the new bow damage is in place, so none made for
    // the previous bow remain.
    m->removeAllArrow();
    m->makeArrows();
  }
  if (isLocalPlayer()) SaveState();
}

void PlayerState::setChargeMovement(float rate, float level) {
  stats_.chargeRate = rate;
  stats_.chargeLevel = level;
}

// This setter and the three after it write straight into stats_ by slot. They don't publish, save
// or remake arrows as setPlayerState does.
void PlayerState::setDefenceAttibute(const std::array<int, 7>& s) { assign(stats_, kDefences, s); }
void PlayerState::setHpAttributes(const std::array<float, 2>& s) { assign(stats_, kRecovery, s); }
void PlayerState::setDamageRelatedStates(const std::array<float, 13>& s) { assign(stats_, kDamage, s); }
void PlayerState::setChargeInfo(const std::array<float, 6>& s) { assign(stats_, kCharge, s); }

// Returns damage, critical chance and critical damage, in that order; the two functions below pick
// their part by position. Any level other than 1 or 2 gets the level 3 values.
std::array<float, 3> PlayerState::getChargeInfo(int level) const {
  const EquipmentStatistics& v = stats_;
  if (level == 1) return {0, 0, 0};
  if (level == 2) return {v.chargeLevel2Damage, v.chargeLevel2CritialChance, v.chargeLevel2CriticalDamage};
  return {v.chargeLevel3Damage, v.chargeLevel3CritialChance, v.chargeLevel3CriticalDamage};
}

float PlayerState::getPlayerRawDamageExtra(int level) const {
  return stats_.rawDamageExtraPercent + stats_.powerCloatingMultipler + getChargeInfo(level)[0];
}

std::array<float, 2> PlayerState::getPlayerCriticalInfo(int level) const {
  const EquipmentStatistics& v = stats_;
  const auto c = getChargeInfo(level);
  return {v.critialChance + v.criticalCloatingChance + c[1],
          v.criticalDamageMultipler + v.criticalCloatingDamageMultiper + c[2]};
}

// The order is fire, ice, thunder, dark, acid, which differs from the order setDamageRelatedStates
// takes. Poison is left out and has its own getter below.
std::array<float, 5> PlayerState::getPlayerElementalDamageExtra() const {
  const EquipmentStatistics& v = stats_;
  return {v.fireDamageExtraPercent, v.iceDamageExtraPercent, v.thunderDamageExtraPercent, v.darkdamageExtraPecent,
          v.acidDamageExtraPercent};
}

std::array<float, 2> PlayerState::getPlayerPosionInfo() const {
  return {stats_.posionDamageExtraPercent, stats_.posioncloatingDamage};
}

// Only 0, 1 and 2 are valid; any other number, negative ones included, adds nothing instead of
// reading outside the array.
float PlayerState::extraArrowDamage(int n) const {
  return n >= 0 && n < 3 ? stats_.arrowBaseStrength[static_cast<std::size_t>(n)] : 0.0f;
}

// Ties each part of a worn piece to the player's skeleton. Child i uses entry i of the WearArmor
// bone list, so the order of the children in the prefab must match that list. A part beyond the
// end of the list, or a piece with no WearArmor, uses code 0.
GameObject& PlayerState::wearArmor(GameObject& piece) {
  const WearArmor* wa = piece.getComponent<WearArmor>();
  for (std::size_t i = 0; i < piece.childCount(); ++i) {
    GameObject& part = *piece.child(i);
    const int code = wa && i < wa->bones.size() ? wa->bones[i] : 0;
    const std::vector<int> bones = CatalogueCodes::decodeBones(code);
    SpriteSkin* skin = part.getComponent<SpriteSkin>();
    if (!skin) skin = &part.addComponent<SpriteSkin>();
    // The first decoded bone is passed on its own and the rest as a list: {4, 5, 6} gives 4 and
    // {5, 6}. This relies on decodeBones returning at least one bone, even for code 0.
    skin->bind(skeleton, bones.front(), std::vector<int>(bones.begin() + 1, bones.end()));
  }
  return piece;
}

// Dresses from paths and colours chosen by the caller. Unlike loadArmor and loadWeapon it doesn't
// read colours from WearArmor, leaves equipedArmor and equipedWeapon unchanged and publishes
// nothing.
void PlayerState::loadEquipment(const std::string& currentArmor, const std::string& currentWeapon,
                                const std::string& currentArrow, const Color& startC, const Color& endC,
                                const Color& trajectory, const std::string& currentCharge, const Color& chargecolor1,
                                const Color& chargecolor2) {
  charge = engine().assets().load<Prefab>(currentCharge);
  armor = engine().assets().load<Prefab>(currentArmor);
  weapon = engine().assets().load<Prefab>(currentWeapon);
  wearArmor(wear(*armor, wornArmor_, 3));
  wearArmor(wear(*weapon, wornWeapon_, 4));
  arrow = engine().assets().load<Prefab>(currentArrow);
  if (auto* m = getComponent<PlayerMovement>()) {
    m->changeArrowType(arrow, trajectory, charge, chargecolor1, chargecolor2);
    m->changeTrail(startC, endC);
  }
  engine().assets().releaseUnused();
}

// Moves the player between the menus and the hunt. On the "UI" layer the body is made kinematic
// and the state is kept; any other layer also resets the vitals and the movement, so this isn't a
// purely visual call.
void PlayerState::uiToggle(const std::string& layer, float scale) {
  if (layer != "UI") reset();
  if (auto* body = getComponent<Rigidbody2D>()) body->setKinematic(layer == "UI");
  const Vec3 s = transform().localScale();
  // Facing is stored as the sign of the x scale. A hunter at x = -0.1 given scale 0.3 ends up at
  // -0.3 and still faces the same way.
  transform().setLocalScale({s.x < 0 ? -scale : scale, scale, scale});  // keeps the facing
  // Walks the whole tree with its own stack, so nested parts change layer along with their root. A
  // missing root is skipped.
  auto sortTree = [&layer](GameObject* root) {
    if (!root) return;
    std::vector<GameObject*> todo{root};
    while (!todo.empty()) {
      GameObject* g = todo.back();
      todo.pop_back();
      g->setSortingLayer(layer);
      for (std::size_t i = 0; i < g->childCount(); ++i) todo.push_back(g->child(i));
    }
  };
  // Children 3 and 4 are the armour and bow placed there by wear; the last tree is the second
  // child of child 0.
  sortTree(gameObject().child(3));
  sortTree(gameObject().child(4));
  if (GameObject* body = gameObject().child(0)) sortTree(body->child(1));
}

void PlayerState::onStartClient() {
  if (auto* syn = getComponent<CorvaneTouchSyn>()) PlayerDressing::startCopy(*this, *syn);
}

// Runs once. If the catalogues can't be found after the wait, nothing is applied and it isn't
// tried again here.
Routine PlayerState::statisticsAfterStart() {
  co_await seconds(5);
  if (const auto* home = scene().findObjectOfType<EquipmentCatalogues>(true)) applyWornStatistics(*home);
}

// Splits each code into position and level: 305 is position 5 at level 3. A negative code leaves a
// negative remainder or zero; the negative remainder becomes a huge unsigned number and fails the
// range test. Both positions are checked before anything changes, so a bad bow code doesn't leave
// the armour half applied. The level isn't checked here.
bool PlayerState::applyWornStatistics(const EquipmentCatalogues& catalogues) {
  const std::size_t a = static_cast<std::size_t>(equipedArmor % 100), w = static_cast<std::size_t>(equipedWeapon % 100);
  if (a >= catalogues.armorCatalogue().size() || w >= catalogues.weaponCatalogue().size()) {
    log::error("Player {}: armour {} or bow {} is not in the catalogues; statistics left as they were", netId(),
               equipedArmor, equipedWeapon);
    return false;
  }
  setPlayerState(catalogues.armorCatalogue()[a], catalogues.weaponCatalogue()[w], equipedArmor / 100,
                 equipedWeapon / 100);
  return true;
}

// ---- end of equipment statistics ----

void PlayerState::reset() {
  vitals_.reset();
  if (auto* m = getComponent<PlayerMovement>()) m->reset();
}

// ---- Ready status ----

void PlayerState::setStatus(int input) {
  readyStatus = input;
  // The synced copy is written too because getStatus prefers it; setting readyStatus alone would
  // be undone by the next read.
  if (auto* syn = getComponent<CorvaneTouchSyn>()) syn->synstatus = input;
}

int PlayerState::getStatus() {
  // readyStatus is refreshed from the synced value on each read, and is used as it stands only
  // when there is no CorvaneTouchSyn.
  if (auto* syn = getComponent<CorvaneTouchSyn>()) readyStatus = syn->synstatus;
  return readyStatus;
}

// ---- end of ready status ----

// ---- hunt flow ----

// Only the client's own player leaves, and only from a hunt: a client at home stays in the lobby.
void PlayerState::onClientQuit() {
  if (isServer() || !isLocalPlayer() || !PlayerMovement::shared(engine()).gameStart) return;
  if (auto* roster = scene().findObjectOfType<PlayerRoster>()) roster->returnHome();
}

// Runs for the local player and copies alike, so the roster drops each one as it goes.
void PlayerState::onDestroy() {
  if (auto* roster = scene().findObjectOfType<PlayerRoster>(true)) roster->removePlayer(*this);
}

// Goes straight to the movement's Die without working out any damage here, since the owner has
// already decided the fall.
void PlayerState::fallAsOwnerReported() {
  if (auto* m = getComponent<PlayerMovement>()) m->Die();
}

void PlayerState::dressAsOwnerReported(int armor, int weapon, const std::string& skills) {
  PlayerDressing::dress(*this, armor, weapon, skills);
}

// ---- end of hunt flow ----

// ---- combat vitals ----

void PlayerState::hitPlayer(int damage, bool mode, bool reaction) { vitals_.hitPlayer(damage, mode, reaction); }
void PlayerState::powerUp(float duration, float increase) { vitals_.powerUp(duration, increase); }
void PlayerState::criticalUp(float duration, float increase) { vitals_.criticalUp(duration, increase); }
void PlayerState::defenceUp(float duration, float increase) { vitals_.defenceUp(duration, increase); }
void PlayerState::drainHp() { vitals_.drainHp(); }
void PlayerState::onCmdDamage(GameObject* enemy, int damage) { vitals_.damageMonster(enemy, damage); }

// ---- end of combat vitals ----

}  // namespace tf
