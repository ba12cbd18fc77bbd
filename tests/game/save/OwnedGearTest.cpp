// Owned armour and bows that name nothing the assets have never reach the equipment panel,
// where wearing one would fail on its missing template.
#include "game/hub/ItemUi.h"
#include "tests/game/hub/HubPhone.h"

#include <gtest/gtest.h>

namespace tf {

TEST(OwnedGear, CodesThatNameNothingAreDroppedAndEveryTileCanBeWorn) {
  test::HubPhone phone("owned-nothing", [](PlayerData& d) {
    d.armorOWned = {0, 99, 3, -1, 7};
    d.weaponOwned = {0, 88, 1};
  });
  ASSERT_TRUE(phone.boot());
  EXPECT_EQ(phone.player()->armorOWned, (std::vector<int>{0, 3}));
  EXPECT_EQ(phone.player()->weaponOwned, (std::vector<int>{0, 1}));
  phone.tap("EquipButton");
  phone.settle();
  // Every tile of the shown list that holds a piece is worn; how many there were.
  auto wearEveryTile = [&] {
    int worn = 0;
    for (int b = 0; b < 8; ++b) {
      const std::string box = "Equip/Items/Grid/Box" + std::to_string(b);
      GameObject& tile = phone.at(box);
      const ItemUi* item = tile.child(1) ? tile.child(1)->getComponent<ItemUi>() : nullptr;
      if (!item || item->IndexOfItem < 0) continue;
      EXPECT_NO_THROW(phone.tap(box)) << box << " holds " << item->IndexOfItem;
      phone.settle();
      ++worn;
    }
    return worn;
  };
  EXPECT_EQ(wearEveryTile(), 2);  // armour
  phone.tap("Equip/Items/Bows");
  phone.settle();
  EXPECT_EQ(wearEveryTile(), 2);
}

}  // namespace tf
