// A damaged save file that cannot be moved aside stays in its place and the game never writes
// over it: the player is told so on the home screen, with where the file is.
#include "engine/platform/OffscreenRun.h"
#include "engine/storage/AtomicFile.h"
#include "tests/PictureFile.h"
#include "tests/game/hub/HubPhone.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tf {
namespace {

// Red, green and blue of a pixel counted from the top left.
std::array<int, 3> rgb(const SDL_Surface& s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// The file in place, and every name a damaged copy beside it could take already taken.
void damagedFileThatCannotMove(const std::filesystem::path& folder) {
  std::string error;
  ASSERT_TRUE(AtomicFile::write(folder / ProfileFile::kFileName, "not a profile", error)) << error;
  const std::string stamp = "playerData.dat.damaged-20261221-100000";
  for (int n = 0; n < 100; ++n)
    ASSERT_TRUE(AtomicFile::write(folder / (n ? stamp + "-" + std::to_string(n) : stamp), "older", error)) << error;
}

}  // namespace

TEST(UnsavedProfileNotice, ADamagedFileLeftInPlaceIsToldOnTheHomeScreenWithItsPlace) {
  test::HubPhone phone("stuck-file");
  damagedFileThatCannotMove(phone.folder);
  ASSERT_TRUE(phone.boot());
  const auto file = phone.folder / ProfileFile::kFileName;
  GameObject& notice = phone.at("UnsavedProfileNotice");
  EXPECT_TRUE(notice.activeInHierarchy());
  EXPECT_NE(phone.text("UnsavedProfileNotice/Text").find(file.string()), std::string::npos);
  EXPECT_NE(phone.text("UnsavedProfileNotice/Text").find("not being saved"), std::string::npos);
  phone.engine.pause(true);  // a save moment: the file is not written over
  std::string error;
  EXPECT_EQ(AtomicFile::read(file, error), "not a profile");

  // Drawn along the foot of the screen, over the hub.
  const auto shot = test::freshTempFolder("unsaved-notice") / "hub.png";
  ASSERT_TRUE(OffscreenRun::screenshot(phone.engine, {960, 540}, 2, shot));
  const test::Picture s = test::loadPicture(shot);
  ASSERT_TRUE(s);
  const auto foot = rgb(*s, 4, s->h - 4);
  EXPECT_GT(foot[0], 90) << shot;
  EXPECT_GT(foot[0], 2 * foot[1]) << shot;
  EXPECT_GT(foot[0], 2 * foot[2]) << shot;

  // A profile that saves shows none.
  test::HubPhone healthy("saving-file");
  ASSERT_TRUE(healthy.boot());
  EXPECT_EQ(healthy.hub().gameObject().find("UnsavedProfileNotice"), nullptr);
}

}  // namespace tf
