/*
 * Checks the wire format of CorvaneTouchSyn: which change bit belongs to which replicated value,
 * and the order and type in which the values are written. The fixture puts one component on a bare
 * object; the tests set values, let the component write them and read the bytes back by hand. The
 * bytes carry no names, so their order is all that tells one value from the next.
 */
#include "engine/serial/BinaryReader.h"
#include "engine/serial/BinaryWriter.h"
#include "game/net/CorvaneTouchSyn.h"
#include "tests/game/TestPhone.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class CorvaneTouchSynWire : public ::testing::Test {
 protected:
  test::TestPhone phone{{"hunter", "wire"}};
  CorvaneTouchSyn* syn = nullptr;
  void SetUp() override { syn = &phone.engine.scene().createGameObject("Hunter").addComponent<CorvaneTouchSyn>(); }
};

TEST_F(CorvaneTouchSynWire, ElevenReplicatedValuesInTheirOrderWithTheirBits) {
  ASSERT_EQ(syn->replicatedCount(), 11u);
  const net::ReplicatedBase* order[] = {&syn->targetMovement,
                                        &syn->targetToubleTapMovement,
                                        &syn->targetAttackMovement,
                                        &syn->targetattackDirection1,
                                        &syn->targetattackDirection2,
                                        &syn->targetPos,
                                        &syn->targetStatus,
                                        &syn->targetDie,
                                        &syn->weaponEquipped,
                                        &syn->armorEquiiped,
                                        &syn->skillEquiped};
  // A value's bit is its place in this list, so inserting one in the middle moves the bit of every
  // value after it.
  for (int bit = 0; bit < 11; ++bit) EXPECT_EQ(order[bit]->bit(), bit);
  EXPECT_EQ(syn->weaponEquipped.get(), -1);
  EXPECT_EQ(syn->armorEquiiped.get(), -1);
  EXPECT_EQ(syn->skillEquiped.get(), "");

  syn->targetMovement.set(-2);
  syn->targetToubleTapMovement.set(3);
  syn->targetAttackMovement.set(1);
  syn->targetattackDirection1.set(245.5f);
  syn->targetattackDirection2.set(-12.25f);
  syn->targetPos.set({1.5f, -2, 0});
  syn->targetStatus.set(305);
  syn->targetDie.set(true);
  syn->weaponEquipped.set(104);
  syn->armorEquiiped.set(203);
  syn->skillEquiped.set("3|5|");
  // All eleven low bits are set: 2^11 - 1 = 0x7ff.
  EXPECT_EQ(syn->changeMask(), 0x7ffu);
  BinaryWriter w;
  syn->writeFullState(w);
  // The full state has no mask in front: the first thing read is already targetMovement.
  BinaryReader r(w.data());
  EXPECT_EQ(r.readInt32(), -2);
  EXPECT_EQ(r.readInt32(), 3);
  EXPECT_EQ(r.readInt32(), 1);
  EXPECT_EQ(r.readFloat(), 245.5f);
  EXPECT_EQ(r.readFloat(), -12.25f);
  EXPECT_EQ(r.readFloat(), 1.5f);
  EXPECT_EQ(r.readFloat(), -2.0f);
  EXPECT_EQ(r.readFloat(), 0.0f);
  EXPECT_EQ(r.readInt32(), 305);
  EXPECT_TRUE(r.readBool());
  EXPECT_EQ(r.readInt32(), 104);
  EXPECT_EQ(r.readInt32(), 203);
  EXPECT_EQ(r.readText(), "3|5|");
  EXPECT_TRUE(r.expectEnd());
}

TEST_F(CorvaneTouchSynWire, OnlyValuesThatChangeAreMarked) {
  syn->clearChanges();
  syn->targetStatus.set(0);  // unchanged
  syn->armorEquiiped.set(-1);
  EXPECT_EQ(syn->changeMask(), 0u);
  syn->targetStatus.set(1);
  syn->skillEquiped.set("7|");
  // targetStatus is bit 6 and skillEquiped bit 10: 64 + 1024 = 1088.
  EXPECT_EQ(syn->changeMask(), (1u << 6) | (1u << 10));
  BinaryWriter w;
  syn->writeChanges(w);
  BinaryReader r(w.data());
  // Unlike the full state, the changes start with a 64-bit mask, followed by just the marked
  // values in bit order.
  EXPECT_EQ(r.readUint64(), (1u << 6) | (1u << 10));
  EXPECT_EQ(r.readInt32(), 1);
  EXPECT_EQ(r.readText(), "7|");
  EXPECT_TRUE(r.expectEnd());
}

}  // namespace
}  // namespace tf
