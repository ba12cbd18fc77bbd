// The hub pictures of `trailfang --screenshot`, made by the built binary over the game's assets.
#include "game/data/ProfileFile.h"
#include "tests/PictureFile.h"
#include "tests/app/RunTrailfang.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using tf::test::Outcome;
using tf::test::runTrailfang;

// The file's path is quoted for the shell, while args is passed as it stands, so a path inside it
// must not contain spaces.
Outcome picture(const fs::path& assets, const fs::path& file, const std::string& args) {
  return runTrailfang(assets, "--screenshot \"" + file.string() + "\" " + args);
}

// The share of pixels where two same-sized pictures differ clearly.
double differing(SDL_Surface* a, SDL_Surface* b) {
  // Both surfaces must have four bytes a pixel, as loadPicture makes them, and b must be at least
  // as large as a, since a's size bounds the loops.
  long n = 0;
  for (int y = 0; y < a->h; ++y) {
    // Rows are stepped by each surface's own pitch, because a row may be padded beyond its pixels.
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      // A pixel counts by its largest colour difference, with alpha left out: (10, 10, 10) against
      // (10, 40, 12) gives 30, which is over 24 and counts.
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(ra[x + c] - rb[x + c]));
      n += d > 24;
    }
  }
  return static_cast<double>(n) / (a->w * a->h);
}

// Read in binary so that the comparison is exact; a file that cannot be opened gives an empty
// string.
std::string bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(HubPicture, AMenuIsInThePictureOnceItHasSlidIn) {
  const fs::path out = fs::path(TF_BINARY_DIR) / "hub-pictures";
  fs::create_directories(out);
  const fs::path profile = tf::test::profileFolder("menus");
  // This picture without a menu is the base that each menu's picture is compared with, so both are
  // taken at the default size and from the same profile.
  const Outcome plain = picture(TF_ASSET_DIR, out / "plain.png", "--frames 30 --profile-dir " + profile.string());
  // The raw wait status is 0 only for a normal exit with code 0, so it needs no unpacking here.
  ASSERT_EQ(plain.status, 0) << plain.output;
  EXPECT_NE(plain.output.find("menu -1"), std::string::npos) << plain.output;
  tf::test::Picture base = tf::test::loadPicture(out / "plain.png");
  ASSERT_TRUE(base) << IMG_GetError();
  EXPECT_EQ(base->w, 1280);
  EXPECT_EQ(base->h, 720);
  for (int menu : {0, 1, 4}) {
    const fs::path file = out / ("menu" + std::to_string(menu) + ".png");
    // Fewer frames than the slide needs: the picture still waits for the menu to be in place.
    const Outcome r =
        picture(TF_ASSET_DIR, file, "--frames 5 --menu " + std::to_string(menu) + " --profile-dir " + profile.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("menu " + std::to_string(menu)), std::string::npos) << r.output;
    tf::test::Picture s = tf::test::loadPicture(file);
    ASSERT_TRUE(s);
    // The panel (1200 x 600 of the 1920 x 1080 reference) covers a third of the screen, and the
    // overlay dims the rest.
    EXPECT_GT(differing(base.get(), s.get()), 0.6) << menu;
  }
}

TEST(HubPicture, FirstRunPictureOpensTheMenuAfterTheLoginSlide) {
  const fs::path out = fs::path(TF_BINARY_DIR) / "hub-pictures";
  fs::create_directories(out);
  // An empty folder, not one from profileFolder, is what makes this a first run.
  const fs::path fresh = tf::test::freshTempFolder("picture-fresh");
  const Outcome r = picture(TF_ASSET_DIR, out / "first-run-equip.png", "--menu 1 --profile-dir " + fresh.string());
  ASSERT_EQ(r.status, 0) << r.output;
  // The comma ends the number, so a menu such as 10 would not match.
  EXPECT_NE(r.output.find("menu 1,"), std::string::npos) << r.output;
  // A picture never makes a profile where there was none.
  EXPECT_FALSE(fs::exists(fresh / tf::ProfileFile::kFileName));
}

TEST(HubPicture, LanguageAppliesToThePictureOnly) {
  const fs::path out = fs::path(TF_BINARY_DIR) / "hub-pictures";
  fs::create_directories(out);
  const fs::path profile = tf::test::profileFolder("language");
  // Read before the run, so that the comparison at the end shows any change to the saved profile,
  // the language included.
  const std::string before = bytes(profile / tf::ProfileFile::kFileName);
  const Outcome r = picture(TF_ASSET_DIR, out / "japanese.png", "--language 4 --profile-dir " + profile.string());
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("language 4"), std::string::npos) << r.output;
  EXPECT_EQ(bytes(profile / tf::ProfileFile::kFileName), before);
}

TEST(HubPicture, AtTheAskedSizeAndNowhereUnwritable) {
  const fs::path file = fs::path(TF_BINARY_DIR) / "hub-pictures" / "small.png";
  fs::create_directories(file.parent_path());
  const fs::path profile = tf::test::profileFolder("size");
  // The asked size has another shape than the default 1280 x 720, so both sides are checked.
  const Outcome r = picture(TF_ASSET_DIR, file, "--size 640x480 --profile-dir " + profile.string());
  ASSERT_EQ(r.status, 0) << r.output;
  tf::test::Picture s = tf::test::loadPicture(file);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 480);
  // The folder does not exist, so the picture cannot be written, and the run must report that in
  // its status.
  EXPECT_NE(
      picture(TF_ASSET_DIR, "/nonexistent/folder/shot.png", "--frames 2 --profile-dir " + profile.string()).status, 0);
}

}  // namespace
