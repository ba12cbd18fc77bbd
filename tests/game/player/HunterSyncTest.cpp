/*
 * Runs several simulated phones in one process and checks that what one hunter does, wears or
 * suffers shows up on the copies of it that the other phones hold. The sync tests feed scripted
 * touches, or a synced value, to the owner, step all phones frame by frame through runAll and poll
 * the copies, looked up by network id. The join tests vary when a phone connects relative to when
 * gear is known. The dressing tests need one phone and call PlayerDressing directly with equipment
 * codes and skill texts. Profiles must be saved before a phone connects, and copies must exist
 * before they are looked up.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/character/CharacterController2D.h"
#include "engine/log/LogCapture.h"
#include "game/data/CatalogueCodes.h"
#include "game/data/CatalogueSet.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/HomeScreenUi.h"
#include "game/player/ArrowMovement.h"
#include "game/player/PlayerDressing.h"
#include "tests/game/PhonePair.h"
#include "tests/game/player/HunterPhone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tf {
namespace {

using test::HunterPhone;
using test::touch;
using P = TouchPhase;

// Frames on every phone until done() holds: bounded in frames and in wall time.
bool runAll(std::initializer_list<HunterPhone*> phones, const std::function<bool()>& done, int frames = 600) {
  // Two limits apply, and whichever is reached first ends the loop: a slow machine stops at ten
  // seconds even with frames left.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; i < frames && std::chrono::steady_clock::now() < deadline; ++i) {
    // Every phone gets one frame before done() is asked, so the condition sees all of them at the
    // same step.
    for (HunterPhone* p : phones) p->engine.frame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Asked once more for the case where the loop never ran or the deadline passed. With a condition
  // that is always false the result is false, which callers that only want to pass frames ignore.
  return done();
}

// A profile already on the phone, so that its hunter joins wearing this gear.
void saveProfile(HunterPhone& phone, int armour, int weapon, std::vector<int> skills) {
  PlayerData d = ProfileDefaults::newProfile(phone.engine.utcNow());
  d.equipedArmor = armour;
  d.equipedWeapon = weapon;
  d.skillsEquipped = std::move(skills);
  // A failed ASSERT here leaves only this helper; the calling test goes on, already marked as
  // failed.
  ASSERT_TRUE(ProfileFile::save(phone.engine, d));
}

// The copy on `phone` of the player whose network id is `id`.
PlayerState* copyOf(HunterPhone& phone, std::uint32_t id) {
  for (PlayerState* p : phone.players())
    if (p->netId() == id) return p;
  // Null means the copy has not arrived yet, which lets callers poll for it.
  return nullptr;
}

// Name of the gear at a child index of the player: 3 is the armour, 4 the weapon. A missing player
// or child gives an empty text, so this can be polled before a copy exists.
std::string worn(PlayerState* p, int child) {
  GameObject* g = p ? p->gameObject().child(static_cast<std::size_t>(child)) : nullptr;
  return g ? g->name() : "";
}

// A host and two clients in one lobby, every hunter on the ground with hunt input live.
class HunterSync : public ::testing::Test {
 protected:
  HunterPhone host{"sync-host"}, a{"sync-a"}, b{"sync-b"};
  std::uint32_t hostId = 0, aId = 0, bId = 0;

  void SetUp() override {
    // Only a gets a saved outfit, so a name such as 04Weapon on another phone can only have come
    // from a's codes: 203 gives 03Armor and 104 gives 04Weapon.
    saveProfile(a, 203, 104, {3, 3});
    ASSERT_TRUE(host.host());
    ASSERT_TRUE(a.network->startClient(test::hostUri(host)));
    ASSERT_TRUE(b.network->startClient(test::hostUri(host)));
    // Three phones with three players each make nine. The ids read next, and every later on(),
    // dereference these players without a null check.
    ASSERT_TRUE(runAll({&host, &a, &b}, [&] {
      return host.players().size() == 3 && a.players().size() == 3 && b.players().size() == 3 && a.player() &&
             b.player();
    }));
    hostId = host.player()->netId();
    aId = a.player()->netId();
    bId = b.player()->netId();
    // The flag belongs to one engine, so each phone needs its own; touches are ignored while it is
    // false.
    for (HunterPhone* p : {&host, &a, &b}) PlayerMovement::shared(p->engine).gameStart = true;
    // Everyone dressed everywhere: a's bow reached the other two.
    ASSERT_TRUE(runAll({&host, &a, &b}, [&] {
      return worn(copyOf(host, aId), 4) == "04Weapon" && worn(copyOf(b, aId), 4) == "04Weapon";
    }));
    runAll(
        {&host, &a, &b}, [] { return false; }, 30);  // settle on the ground
  }
  // Lets frames pass with no condition, still cut off by runAll's ten seconds.
  void run(int frames) {
    runAll(
        {&host, &a, &b}, [] { return false; }, frames);
  }
  bool until(const std::function<bool()>& done, int frames = 600) { return runAll({&host, &a, &b}, done, frames); }
  // Needs the copy to exist already; SetUp has waited for all nine.
  PlayerMovement& on(HunterPhone& phone, std::uint32_t id) {
    return *copyOf(phone, id)->getComponent<PlayerMovement>();
  }
};

TEST_F(HunterSync, AClientsMovementIsReplayedOnTheHostAndTheOtherClient) {
  // The finger rests at 0.9 of the width and barely moves, so it counts as a held finger in the
  // dash zone, speed 35, and not as a draw.
  a.touches(
      {touch(0.01, 0, P::Began, HunterPhone::at(0.9f, 0.4f)), touch(0.05, 0, P::Moved, HunterPhone::at(0.9f, 0.41f))});
  ASSERT_TRUE(until([&] { return on(host, aId).horizontalMove == 35 && on(b, aId).horizontalMove == 35; }));
  EXPECT_EQ(a.movement().horizontalMove, 35);
  // Taken after the dash has reached both copies, so the distance checked below is covered by the
  // copy itself and not by the wait.
  const float startX = copyOf(b, aId)->transform().position().x;
  run(40);
  // The copies move by themselves and are eased toward where the owner says it is.
  EXPECT_GT(copyOf(b, aId)->transform().position().x, startX + 0.5f);
  // Loose while running, since the copy trails its owner; after the stop and 60 frames of
  // standing, the limit tightens from 0.8 to 0.05.
  EXPECT_NEAR(copyOf(b, aId)->transform().position().x, a.player()->transform().position().x, 0.8f);
  a.touches({touch(0.0, 0, P::Ended, HunterPhone::at(0.9f, 0.41f))});
  ASSERT_TRUE(until([&] { return on(host, aId).horizontalMove == 0 && on(b, aId).horizontalMove == 0; }));
  run(60);
  EXPECT_NEAR(copyOf(b, aId)->transform().position().x, a.player()->transform().position().x, 0.05f);
  EXPECT_NEAR(copyOf(host, aId)->transform().position().x, a.player()->transform().position().x, 0.05f);
}

TEST_F(HunterSync, ADoubleTapIsReplayedAsTheSameRoll) {
  const Vec2 p = HunterPhone::at(0.5f, 0.2f);
  // The second touch begins 0.05 s after the first lifts, inside the tap window, and low on the
  // screen, which makes it a roll and not a jump.
  a.touches({touch(0.01, 0, P::Began, p), touch(0.05, 0, P::Ended, p), touch(0.1, 1, P::Began, p),
             touch(0.12, 1, P::Ended, p)});
  bool hostRolled = false, bRolled = false;
  ASSERT_TRUE(until(
      [&] {
        // Latched, because the two copies need not be rolling in the same frame; asking for both
        // at once could miss one.
        hostRolled |= on(host, aId).roll;
        bRolled |= on(b, aId).roll;
        return hostRolled && bRolled;
      },
      120));
  // Stamina is compared only after all three rolls have ended, so that no cost is still
  // outstanding on one side.
  ASSERT_TRUE(until([&] { return !on(host, aId).roll && !on(b, aId).roll && !a.movement().roll; }, 120));
  // One roll each, not one per frame of the 0.12 s pulse.
  EXPECT_NEAR(on(b, aId).stamina, a.movement().stamina, 0.02f);
}

TEST_F(HunterSync, ADrawTheAimAndTheReleaseAreReplayedWithArrowsThatDoNotCount) {
  const Vec2 origin = HunterPhone::at(0.7f, 0.5f);
  a.touches({touch(0.01, 0, P::Began, origin), touch(0.08, 0, P::Moved, origin + Vec2{-200, -40})});
  ASSERT_TRUE(until([&] { return on(host, aId).drawing() && on(b, aId).drawing(); }, 120));
  EXPECT_TRUE(on(b, aId).bow().replayingShot);
  // All three must have the bow fully drawn before the aim is compared; the ten frames after that
  // let the latest aim reach the copies.
  ASSERT_TRUE(until(
      [&] { return a.movement().bow().readyAttack && on(b, aId).bow().readyAttack && on(host, aId).bow().readyAttack; },
      120));
  run(10);
  const float force = a.movement().bow().forceValue;
  // Without this floor the two comparisons below would also pass if no phone had any force at all.
  EXPECT_GT(force, 15);
  EXPECT_NEAR(on(host, aId).bow().forceValue, force, 1e-4f);
  EXPECT_NEAR(on(b, aId).bow().forceValue, force, 1e-4f);
  EXPECT_NEAR(on(b, aId).bow().attackPosHolder->localRotation(), a.movement().bow().attackPosHolder->localRotation(),
              0.5f);
  a.touches({touch(0.0, 0, P::Ended, origin + Vec2{-200, -40})});
  // Packs two counts into one number: a real arrow in flight adds 100, a replayed one adds 1. So
  // 100 is one real arrow and no replayed one, 1 is a single replayed arrow, and a copy shooting a
  // real arrow by mistake would show 100 instead of 1.
  auto flyingOn = [](HunterPhone& phone) {
    int n = 0;
    for (ArrowMovement* arrow : phone.engine.scene().findObjectsOfType<ArrowMovement>())
      if (arrow->inattck) n += arrow->realArrow ? 100 : 1;
    return n;
  };
  ASSERT_TRUE(until([&] { return flyingOn(a) == 100 && flyingOn(b) == 1 && flyingOn(host) == 1; }, 120));
  // The copies finish their shot and are ready for the next one.
  ASSERT_TRUE(until(
      [&] { return !on(b, aId).bow().replayingShot && !on(host, aId).bow().replayingShot && !on(b, aId).drawing(); },
      120));
}

TEST_F(HunterSync, AShotWhoseReleaseWasNeverSeenStillEndsAndTheNextOneIsReplayed) {
  // The release pulse folded away between two updates: the draw code goes straight back to 0.
  a.syn().synAttackMovement = 1;
  // The code goes back to 0 only once b has begun the replay; otherwise the 1 itself might be
  // folded away and nothing would be tested.
  ASSERT_TRUE(until([&] { return on(b, aId).bow().replayingShot; }, 120));
  a.syn().synAttackMovement = 0;
  ASSERT_TRUE(until([&] { return !on(b, aId).bow().replayingShot; }, 120));
  // Once the replay is over, the copy must either have released its shot or no longer be drawing,
  // and not be stuck with a drawn bow.
  EXPECT_TRUE(on(b, aId).bow().attack || !on(b, aId).drawing());
  // Gives a released shot time to finish its animation before a real draw is sent by touch.
  run(60);
  const Vec2 origin = HunterPhone::at(0.7f, 0.5f);
  a.touches({touch(0.01, 0, P::Began, origin), touch(0.08, 0, P::Moved, origin + Vec2{-200, -40})});
  ASSERT_TRUE(until([&] { return on(b, aId).bow().replayingShot && on(b, aId).drawing(); }, 120));
}

TEST_F(HunterSync, TheHostsOwnHunterIsReplayedOnTheClients) {
  host.touches(
      {touch(0.01, 0, P::Began, HunterPhone::at(0.6f, 0.4f)), touch(0.05, 0, P::Moved, HunterPhone::at(0.6f, 0.41f))});
  // At 0.6 of the width a hunter facing right walks at speed 18, published as movement code 1; a
  // dash would be 2.
  ASSERT_TRUE(until([&] { return on(a, hostId).horizontalMove == 18 && on(b, hostId).horizontalMove == 18; }));
  EXPECT_EQ(copyOf(a, hostId)->getComponent<CorvaneTouchSyn>()->targetMovement.get(), 1);
}

TEST(HunterJoin, ALaterJoinerDressesItsCopiesFromTheValuesTheyCameWithAndCountsSkillsOnce) {
  HunterPhone host{"late-host"}, a{"late-a"}, b{"late-b"};
  saveProfile(a, 203, 104, {3, 3});
  ASSERT_TRUE(host.host());
  ASSERT_TRUE(a.network->startClient(test::hostUri(host)));
  ASSERT_TRUE(runAll({&host, &a}, [&] { return a.player() && host.players().size() == 2; }));
  const std::uint32_t aId = a.player()->netId();
  // b may connect only after the host has a's gear, or this would turn into the early join tested
  // further down.
  ASSERT_TRUE(runAll({&host, &a}, [&] { return worn(copyOf(host, aId), 3) == "03Armor"; }));
  // b comes later: its copy of a starts with a's gear already known.
  ASSERT_TRUE(b.network->startClient(test::hostUri(host)));
  // Stops in the very frame the copy appears, so a default outfit worn even briefly would be
  // caught by the next check.
  ASSERT_TRUE(runAll({&host, &a, &b}, [&] { return copyOf(b, aId) != nullptr; }));
  PlayerState* copy = copyOf(b, aId);
  EXPECT_EQ(worn(copy, 3), "03Armor");  // never the default outfit
  EXPECT_EQ(copy->armor->path(), "Player/03/03Armor");
  EXPECT_EQ(copy->weapon->path(), "Player/04/04Weapon");
  EXPECT_EQ(copy->equipedArmor, 203);
  EXPECT_EQ(copy->equipedWeapon, 104);
  EXPECT_EQ(copy->getComponent<CorvaneTouchSyn>()->skillEquiped.get(), "3|3|");
  // The synced text keeps both entries, 3|3|, while the list built from it holds the code once.
  EXPECT_EQ(copy->skillsEquipped, (std::vector<int>{3}));
}

TEST_F(HunterSync, AReportedDeathStaysOnTheOtherPhonesUntilTheCopyIsReset) {
  a.movement().Die();
  ASSERT_TRUE(until([&] { return on(host, aId).die && on(b, aId).die; }, 120));
  EXPECT_TRUE(copyOf(b, aId)->getComponent<CorvaneTouchSyn>()->synedDie);
  // The owner is revived; its copies stay down until their own movement is reset.
  a.movement().reset();
  // Waits until the revival has reached b, so that the die flag still set ten frames later is kept
  // on purpose and not merely out of date.
  ASSERT_TRUE(until([&] { return !copyOf(b, aId)->getComponent<CorvaneTouchSyn>()->targetDie.get(); }, 120));
  run(10);
  EXPECT_TRUE(on(b, aId).die);
  on(b, aId).reset();
  run(10);
  EXPECT_FALSE(on(b, aId).die);
}

TEST(HunterJoin, AHunterThatJoinsBeforeEquippingIsShownInTheDefaultOutfitThenRedressedHalfASecondLater) {
  HunterPhone host{"join-host"}, c{"join-c"};
  // Unlike the other join test, this gear must not be known when the copy appears; the empty skill
  // list later arrives as an empty text.
  saveProfile(c, 12, 7, {});
  ASSERT_TRUE(host.host());
  ASSERT_TRUE(runAll(
      {&host}, [&] { return host.player() != nullptr; }, 10));
  ASSERT_TRUE(c.network->startClient(test::hostUri(host)));
  // The host's copy of c exists before c has said anything about its gear.
  ASSERT_TRUE(runAll({&host, &c}, [&] { return host.players().size() == 2; }));
  PlayerState* copy = nullptr;
  // Found as the one player that is not the host's own, since c may not have its own player yet to
  // take an id from.
  for (PlayerState* p : host.players())
    if (!p->isLocalPlayer()) copy = p;
  ASSERT_NE(copy, nullptr);
  auto* syn = copy->getComponent<CorvaneTouchSyn>();
  // -1 stands for nothing reported yet, which is why the copy falls back to outfit 00.
  EXPECT_EQ(syn->armorEquiiped.get(), -1);
  EXPECT_EQ(worn(copy, 3), "00Armor");
  EXPECT_EQ(worn(copy, 4), "00Weapon");
  EXPECT_EQ(copy->charge->path(), "Player/00/00WC");
  // c's hunter starts, wears its gear and tells the host.
  ASSERT_TRUE(runAll({&host, &c}, [&] { return syn->armorEquiiped.get() == 12; }));
  // Timed on the host's clock, since the host's copy does the waiting; the 0.05 s margin allows
  // for whole frames.
  const double told = host.engine.time().frameTime();
  EXPECT_EQ(worn(copy, 3), "00Armor");  // not yet
  ASSERT_TRUE(runAll({&host, &c}, [&] { return worn(copy, 3) == "12Armor"; }));
  EXPECT_NEAR(host.engine.time().frameTime() - told, 0.5, 0.05);
  EXPECT_EQ(copy->armor->path(), "Player/12/12Armor");
  EXPECT_EQ(copy->weapon->path(), "Player/07/07Weapon");
  EXPECT_EQ(copy->arrow->path(), "Player/07/07Arrow");
  EXPECT_EQ(copy->charge->path(), "Player/07/07WC");
  EXPECT_EQ(copy->skillsEquipped, std::vector<int>{});  // an empty text adds none
  // c's own hunter ignores the call for itself and keeps its own gear.
  ASSERT_TRUE(runAll(
      {&host, &c}, [&] { return worn(c.player(), 3) == "12Armor"; }, 10));
}

struct CodeCase {
  int armour, weapon;
  const char *armourPath, *weaponPath;
};

// The last two digits of a code choose the folder, padded with a zero: 7 gives 07, 203 gives 03,
// 2100 gives 00 and 521 gives 21. The full code is still what equipedArmor keeps.
TEST(HunterDressing, EquipmentCodesNameTheirTemplates) {
  HunterPhone phone{"dress"};
  PlayerState* p = phone.startHunting();
  ASSERT_NE(p, nullptr);
  const CodeCase cases[] = {{12, 7, "Player/12/12Armor", "Player/07/07Weapon"},
                            {7, 12, "Player/07/07Armor", "Player/12/12Weapon"},
                            {203, 1, "Player/03/03Armor", "Player/01/01Weapon"},
                            {2100, 521, "Player/00/00Armor", "Player/21/21Weapon"}};
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.armourPath);
    PlayerDressing::dress(*p, c.armour, c.weapon, "");
    EXPECT_EQ(p->armor->path(), c.armourPath);
    EXPECT_EQ(p->weapon->path(), c.weaponPath);
    EXPECT_EQ(p->equipedArmor, c.armour);
    phone.engine.frame();
    // Cuts the ten characters of "Player/12/", leaving the object's name, 12Armor.
    EXPECT_EQ(p->gameObject().child(3)->name(), std::string(c.armourPath).substr(10));
  }
}

TEST(HunterDressing, AtHomeACopyAlsoTakesItsSkillsStatisticsAndCoPlayerLayer) {
  HunterPhone phone{"dress-home"};
  PlayerState* p = phone.startHunting();
  ASSERT_NE(p, nullptr);
  // The home screen must be in the scene, with its catalogues filled, before dress() runs, because
  // the statistics are worked out from them.
  auto& home = phone.engine.scene().createGameObject("Home").addComponent<HomeScreenUi>();
  const CatalogueSet cat = CatalogueSet::load(phone.engine.assets(), 1);
  home.armorInfo = cat.armorInfo;
  home.weaponInfo = cat.weaponInfo;
  PlayerDressing::dress(*p, 203, 103, "20|10021|");
  EXPECT_EQ(p->skillsEquipped, (std::vector<int>{20, 10021}));
  const auto def = CatalogueCodes::decodeDefence(cat.armorInfo[3].Defence);
  const auto max = CatalogueCodes::decodeArmorMax(cat.armorInfo[3].Max);
  // The hundreds of a code are the level: 203 is armour 3 at level 2, so two steps are added to
  // the base. The bow code 103 is level 1 and adds one step of damage below.
  EXPECT_EQ(p->stats().defence, def.base + 2 * max.defencePerLevel);
  EXPECT_EQ(p->stats().chargeLevel, 2.0f);
  EXPECT_EQ(p->stats().numArrowsToshoot, 2);
  const auto atk = CatalogueCodes::decodeAttack(cat.weaponInfo[3].Attack);
  const auto bmax = CatalogueCodes::decodeBowMax(cat.weaponInfo[3].Max);
  EXPECT_EQ(phone.movement().bow().inactiveArrow->front()->getComponent<ArrowMovement>()->baseDamage,
            atk.base + bmax.damagePerLevel);
  EXPECT_EQ(p->gameObject().child(3)->child(0)->sortingLayer(), "ClientPlayer0");  // no game manager here
  // Checked on y because x turns negative when the hunter faces left.
  EXPECT_FLOAT_EQ(p->transform().localScale().y, 0.1f);
}

TEST(HunterDressing, GearAnotherPhoneNamesThatDoesNotExistIsRefusedAndLogged) {
  HunterPhone phone{"dress-bad"};
  PlayerState* p = phone.startHunting();
  ASSERT_NE(p, nullptr);
  // Must be alive before the calls, since it is what collects their messages.
  log::LogCapture log;
  // Two kinds of refusal: 99 is a well-formed code with no such armour, while -5 cannot be a code
  // at all. Each has its own message.
  PlayerDressing::dress(*p, 99, 0, "");
  PlayerDressing::dress(*p, -5, 0, "");
  EXPECT_TRUE(log.containsPart("cannot wear armour 99"));
  EXPECT_TRUE(log.containsPart("name no gear"));
  phone.engine.frame();
  EXPECT_EQ(p->gameObject().child(3)->name(), "00Armor");  // still dressed
  EXPECT_EQ(p->equipedArmor, 0);                           // and saying what it wears
}

TEST(HunterDressing, APhoneRepeatingGearThatDoesNotExistFillsNoLog) {
  HunterPhone phone{"dress-flood"};
  PlayerState* p = phone.startHunting();
  ASSERT_NE(p, nullptr);
  log::LogCapture log;
  for (int i = 0; i < 500; ++i) {
    PlayerDressing::dress(*p, 99, 0, "");
    PlayerDressing::dress(*p, -5, 0, "");
  }
  // A thousand refusals of two kinds may leave ten lines at most, five of each kind. Counted
  // before the flush, which adds the summary lines.
  EXPECT_LE(log.entries().size(), 10u);
  EXPECT_TRUE(log.containsPart("cannot wear armour 99"));
  p->identity()->repeats()->flush();
  // 500 refusals of one kind less the five written out leave 495 to be summed up.
  EXPECT_TRUE(log.containsPart("Repeated 495 more times from player"));
  EXPECT_EQ(p->equipedArmor, 0);
}

TEST(HunterDressing, SkillTextsAddEachCodeOnce) {
  HunterPhone phone{"skills"};
  PlayerState* p = phone.startHunting();
  ASSERT_NE(p, nullptr);
  p->skillsEquipped = {5};
  // Applied in turn to one list: the first two texts add nothing, 3 is added once, 5 is already
  // there, and x is skipped without losing the 12 after it. New codes go to the end, giving 5, 3,
  // 12.
  for (const char* text : {"", "|", "3|3|", "5|", "x|12|"}) PlayerDressing::addSkills(*p, text);
  EXPECT_EQ(p->skillsEquipped, (std::vector<int>{5, 3, 12}));
  p->skillsEquipped = {3, 10005};
  // The way back from list to text ends every code with a bar, the last one too, in the form
  // addSkills reads.
  EXPECT_EQ(p->skillText(), "3|10005|");
}

}  // namespace
}  // namespace tf
