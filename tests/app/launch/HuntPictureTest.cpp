// Pictures of big monsters mid-attack from `trailfang --hunt ... --screenshot --mid-attack`, the
// contact sheet's frames, made by the built binary over the game's assets.
#include "tests/PictureFile.h"
#include "tests/app/RunTrailfang.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace {

namespace fs = std::filesystem;
using tf::test::Outcome;
using tf::test::runTrailfang;

TEST(HuntPicture, ABigMonsterIsTakenHalfWayThroughAnAttackAndASmallHuntHasNone) {
  const fs::path out = fs::path(TF_BINARY_DIR) / "hunt-pictures";
  fs::create_directories(out);
  const Outcome big = runTrailfang(TF_ASSET_DIR, "--hunt 1:8 --screenshot \"" + (out / "thornhide.png").string() +
                                                     "\" --mid-attack --frames 20000 --seed 1 --size 640x360 "
                                                     "--profile-dir " +
                                                     tf::test::profileFolder("mid-attack").string());
  ASSERT_EQ(big.status, 0) << big.output;
  EXPECT_NE(big.output.find("the picture shows Thornhide"), std::string::npos) << big.output;
  EXPECT_NE(big.output.find("Attack"), std::string::npos) << big.output;
  tf::test::Picture shot = tf::test::loadPicture(out / "thornhide.png");
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->w, 640);
  EXPECT_EQ(shot->h, 360);
  // The forest's first hunt has no big monster: nothing to take, and the reason is given.
  const Outcome small = runTrailfang(TF_ASSET_DIR, "--hunt 1:1 --screenshot \"" + (out / "none.png").string() +
                                                       "\" --mid-attack --frames 600 --profile-dir " +
                                                       tf::test::profileFolder("no-big").string());
  EXPECT_NE(small.status, 0);
  EXPECT_NE(small.output.find("no big monster attacked within 600 frames"), std::string::npos) << small.output;
}

}  // namespace
