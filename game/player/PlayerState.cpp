#include "game/player/PlayerState.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/data/EquipmentPaths.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Reflector.h"
#include "game/data/ArmorInfo.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/WeaponInfo.h"
#include "game/player/WearArmor.h"
#include "game/net/CorvaneTouchSyn.h"
#include "game/player/BowDamage.h"
#include "game/player/EquipmentCatalogues.h"
#include "game/player/EquipmentStatistics.h"
#include "game/player/PlayerDressing.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRoster.h"
#include "game/player/PlayerVitals.h"
#include "game/player/SkillText.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tf {

void PlayerState::onStartLocalPlayer() {
  setPlayerEquipmment();
  AudioSystem::of(engine()).setListenerVolume(soundvolume);
  if (auto* roster = scene().findObjectOfType<PlayerRoster>()) roster->setLocalPlayer(*this);
  uiToggle("Player", 0.1f);
  if (customerId != "-") startRoutine(clockRoutine());
  startRoutine(statisticsAfterStart());  // the home screen needs the time to load its catalogues
}

// Whatever the direction of the notification: the phone may never come back.
void PlayerState::onApplicationPause(bool) { SaveState(); }
void PlayerState::onApplicationQuit() { SaveState(); }

Routine PlayerState::clockRoutine() {
  for (;;) {
    co_await seconds(60);
    currentTime = currentTime.addMinutes(1);
  }
}

void PlayerState::loadData() {
  if (!isLocalPlayer()) return;  // only the local player's copy owns the file
  if (std::optional<PlayerData> d = ProfileFile::load(engine())) {
    fromData(std::move(*d));
    return;
  }
  fromData(ProfileDefaults::newProfile(engine().utcNow()));
  SaveState();
}

void PlayerState::SaveState() {
  if (!isLocalPlayer() || !materialowned) return;
  ProfileFile::save(engine(), toData());
}

void PlayerState::setPlayerEquipmment() {
  loadData();
  loadArmor(EquipmentPaths::armor(equipedArmor), equipedArmor, equipedArmor / 100);
  loadWeapon(EquipmentPaths::weapon(equipedWeapon), EquipmentPaths::arrow(equipedWeapon),
             EquipmentPaths::charge(equipedWeapon), equipedWeapon, equipedWeapon / 100);
}

GameObject& PlayerState::wear(const Prefab& piece, Ref<GameObject>& worn, int childPosition) {
  if (worn) scene().destroy(*worn);
  GameObject& go = piece.instantiate(scene(), &gameObject());
  go.setSiblingIndex(childPosition);
  worn = &go;
  return go;
}

void PlayerState::loadArmor(const std::string& currentArmor, int index, int /*level*/) {
  sendEquipment();
  armor = engine().assets().load<Prefab>(currentArmor);
  GameObject& worn = wearArmor(wear(*armor, wornArmor_, 3));
  engine().assets().releaseUnused();
  equipedArmor = index;
  if (const WearArmor* wa = worn.getComponent<WearArmor>())
    if (auto* m = getComponent<PlayerMovement>()) m->changeTrail(wa->color1, wa->color2);
}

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

void PlayerState::addMaterialOwned(const std::vector<int>& indexes, const std::vector<int>& number, int money) {
  if (!materialowned) {
    log::error("addMaterialOwned on a player copy with no profile");
    return;
  }
  if (number.size() < indexes.size())
    log::error("addMaterialOwned: {} materials but only {} amounts; the extra materials are skipped", indexes.size(),
               number.size());
  const std::size_t n = std::min(indexes.size(), number.size());
  for (std::size_t i = 0; i < n; ++i) (*materialowned)[indexes[i]] += number[i];
  (*materialowned)[ProfileDefaults::kMoneyKey] += money;
}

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
constexpr auto kProfileFields = std::make_tuple(
    std::pair{&PlayerState::playerName, &PlayerData::playername},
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

template <class Fn> void forEachProfileField(Fn&& fn) {
  std::apply([&](auto... field) { (fn(field.first, field.second), ...); }, kProfileFields);
}
}  // namespace

PlayerData PlayerState::toData() const {
  PlayerData d;
  forEachProfileField([&](auto live, auto saved) { d.*saved = this->*live; });
  return d;
}

void PlayerState::fromData(PlayerData d) {
  forEachProfileField([&](auto live, auto saved) { this->*live = std::move(d.*saved); });
}

// ---- Equipment statistics ----

void PlayerState::reflect(Reflector& r) {
  r.field("skeleton", skeleton);
  r.field("invulnerableTimeHeavy", invulnerableTimeHeavy);
  r.field("invulnerableTimeLight", invulnerableTimeLight);
  // Combat vitals.
  r.field("damageTriggers", damageTriggers);
  r.field("poisonEffect", poisonEffect);
  r.field("sunnedSEffect", sunnedSEffect);
}

std::string PlayerState::skillText() const { return SkillText::build(skillsEquipped); }

void PlayerState::sendEquipment() {
  if (!isLocalPlayer()) return;
  if (auto* syn = getComponent<CorvaneTouchSyn>()) syn->CmdInitalMakePlayer(equipedArmor, equipedWeapon, skillText());
}

void PlayerState::setPlayerState(const ArmorInfo& armorInfo, const WeaponInfo& weaponIfo, int armorLevel,
                                 int weaponLevel) {
  if (isLocalPlayer() && isClient()) sendEquipment();
  powerCloatingMultipler = criticalCloatingChance = criticalCloatingDamageMultiper = posioncloatingDamage = 0;
  const EquipmentStatistics::Values v =
      EquipmentStatistics::compute(armorInfo, weaponIfo, armorLevel, weaponLevel, skillsEquipped);
  numArrowsToshoot = v.numArrowsToshoot;
  setChargeMovement(v.chargeRate, v.chargeLevel);
  for (std::size_t i = 0; i < arrowBaseStrength.size(); ++i)
    if (v.strengthSet[i]) arrowBaseStrength[i] = v.arrowBaseStrength[i];
  HPDrain = v.drain;
  coatingEffectiveness = v.coatingEffectiveness;
  setDefenceAttibute(v.defences);
  setHpAttributes(v.recovery);
  setDamageRelatedStates(v.damage);
  setStaminaCosts(v.stamina);
  setChargeInfo(v.charge);
  if (auto* m = getComponent<PlayerMovement>()) {
    m->staminaCost = v.stamina;
    // Kept per player: two hunters with the same bow at different levels share its template.
    m->bowDamage = std::make_shared<const BowDamage>(v.bow);
    m->removeAllArrow();
    m->makeArrows();
  }
  if (isLocalPlayer()) SaveState();
}

std::array<float, 6> PlayerState::getStaminaCosts() const {
  return {runningstaminaCost, walkingstaminRecover, idleStaminaReovery, rollstaminaCost, jumpStaminaCost,
          attackPullStaminaCost};
}

void PlayerState::setStaminaCosts(const std::array<float, 6>& s) {
  runningstaminaCost = s[0];
  walkingstaminRecover = s[1];
  idleStaminaReovery = s[2];
  rollstaminaCost = s[3];
  jumpStaminaCost = s[4];
  attackPullStaminaCost = s[5];
}

void PlayerState::setChargeMovement(float rate, float level) {
  chargeRate = rate;
  chargeLevel = level;
}

void PlayerState::setDefenceAttibute(const std::array<int, 7>& s) {
  defence = s[0];
  fireDefence = s[1];
  IceDefence = s[2];
  thunderDefence = s[3];
  posionDefence = s[4];
  acidDefence = s[5];
  darkDefence = s[6];
}

void PlayerState::setHpAttributes(const std::array<float, 2>& s) {
  recoverablePercent = s[0];
  recoverableDelay = s[1];
}

void PlayerState::setDamageRelatedStates(const std::array<float, 13>& s) {
  rawDamageExtraPercent = s[0];
  fireDamageExtraPercent = s[1];
  iceDamageExtraPercent = s[2];
  posionDamageExtraPercent = s[3];
  darkdamageExtraPecent = s[4];
  acidDamageExtraPercent = s[5];
  critialChance = s[10];
  criticalDamageMultipler = s[11];
  thunderDamageExtraPercent = s[12];
}

void PlayerState::setChargeInfo(const std::array<float, 6>& s) {
  chargeLevel2Damage = s[0];
  chargeLevel2CritialChance = s[1];
  chargeLevel2CriticalDamage = s[2];
  chargeLevel3Damage = s[3];
  chargeLevel3CritialChance = s[4];
  chargeLevel3CriticalDamage = s[5];
}

std::array<float, 3> PlayerState::getChargeInfo(int level) const {
  if (level == 1) return {0, 0, 0};
  if (level == 2) return {chargeLevel2Damage, chargeLevel2CritialChance, chargeLevel2CriticalDamage};
  return {chargeLevel3Damage, chargeLevel3CritialChance, chargeLevel3CriticalDamage};
}

float PlayerState::getPlayerRawDamageExtra(int level) const {
  return rawDamageExtraPercent + powerCloatingMultipler + getChargeInfo(level)[0];
}

std::array<float, 2> PlayerState::getPlayerCriticalInfo(int level) const {
  const auto c = getChargeInfo(level);
  return {critialChance + criticalCloatingChance + c[1], criticalDamageMultipler + criticalCloatingDamageMultiper + c[2]};
}

std::array<float, 5> PlayerState::getPlayerElementalDamageExtra() const {
  return {fireDamageExtraPercent, iceDamageExtraPercent, thunderDamageExtraPercent, darkdamageExtraPecent,
          acidDamageExtraPercent};
}

std::array<float, 2> PlayerState::getPlayerPosionInfo() const { return {posionDamageExtraPercent, posioncloatingDamage}; }

float PlayerState::extraArrowDamage(int n) const {
  return n >= 0 && n < 3 ? arrowBaseStrength[static_cast<std::size_t>(n)] : 0.0f;
}

GameObject& PlayerState::wearArmor(GameObject& piece) {
  const WearArmor* wa = piece.getComponent<WearArmor>();
  for (std::size_t i = 0; i < piece.childCount(); ++i) {
    GameObject& part = *piece.child(i);
    const int code = wa && i < wa->bones.size() ? wa->bones[i] : 0;
    const std::vector<int> bones = CatalogueCodes::decodeBones(code);
    SpriteSkin* skin = part.getComponent<SpriteSkin>();
    if (!skin) skin = &part.addComponent<SpriteSkin>();
    skin->bind(skeleton, bones.front(), std::vector<int>(bones.begin() + 1, bones.end()));
  }
  return piece;
}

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

void PlayerState::uiToggle(const std::string& layer, float scale) {
  if (layer != "UI") reset();
  if (auto* body = getComponent<Rigidbody2D>()) body->setKinematic(layer == "UI");
  const Vec3 s = transform().localScale();
  transform().setLocalScale({s.x < 0 ? -scale : scale, scale, scale});  // keeps the facing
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
  sortTree(gameObject().child(3));
  sortTree(gameObject().child(4));
  if (GameObject* body = gameObject().child(0)) sortTree(body->child(1));
}

void PlayerState::onStartClient() {
  if (auto* syn = getComponent<CorvaneTouchSyn>()) PlayerDressing::startCopy(*this, *syn);
}

Routine PlayerState::statisticsAfterStart() {
  co_await seconds(5);
  const EquipmentCatalogues* home = scene().findObjectOfType<EquipmentCatalogues>(true);
  if (!home) co_return;
  const std::size_t a = static_cast<std::size_t>(equipedArmor % 100), w = static_cast<std::size_t>(equipedWeapon % 100);
  if (a < home->armorCatalogue().size() && w < home->weaponCatalogue().size())
    setPlayerState(home->armorCatalogue()[a], home->weaponCatalogue()[w], equipedArmor / 100, equipedWeapon / 100);
  else
    log::error("Equipped armour {} or bow {} is not in the catalogues", equipedArmor, equipedWeapon);
}

// ---- end of equipment statistics ----

// ---- Vitals the movement needs ----

void PlayerState::reset() {
  posioned = stunned = false;
  posionedGudge = stunGudege = 0;
  HP = RecoverableHP = 100;
  if (auto* m = getComponent<PlayerMovement>()) m->reset();
}

// ---- Ready status ----

void PlayerState::setStatus(int input) {
  readyStatus = input;
  if (auto* syn = getComponent<CorvaneTouchSyn>()) syn->synstatus = input;
}

int PlayerState::getStatus() {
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

void PlayerState::onDestroy() {
  if (auto* roster = scene().findObjectOfType<PlayerRoster>(true)) roster->removePlayer(*this);
}

void PlayerState::fallAsOwnerReported() {
  if (auto* m = getComponent<PlayerMovement>()) m->Die();
}

void PlayerState::dressAsOwnerReported(int armor, int weapon, const std::string& skills) {
  PlayerDressing::dress(*this, armor, weapon, skills);
}

// ---- end of hunt flow ----

// ---- combat vitals (PlayerVitals) ----

void PlayerState::hitPlayer(int damage, bool mode, bool reaction) { PlayerVitals::hitPlayer(*this, damage, mode, reaction); }
void PlayerState::powerUp(float duration, float increase) { PlayerVitals::powerUp(*this, duration, increase); }
void PlayerState::criticalUp(float duration, float increase) { PlayerVitals::criticalUp(*this, duration, increase); }
void PlayerState::defenceUp(float duration, float increase) { PlayerVitals::defenceUp(*this, duration, increase); }
void PlayerState::drainHp() { PlayerVitals::drainHp(*this); }
void PlayerState::onCmdDamage(GameObject* enemy, int damage) { PlayerVitals::damageMonster(*this, enemy, damage); }

// ---- end of combat vitals ----

}  // namespace tf
