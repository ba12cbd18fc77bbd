/*
 * Runs the built binary through the shell to take pictures, then loads them and checks size and
 * colours at a few places. Pixels are read by one helper and compared by another with some slack
 * per channel. A second test expects a failing exit status when the picture cannot be written.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

struct Rgb {
  int r, g, b;
};

Rgb at(SDL_Surface* s, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  // Rows are pitch bytes apart, which can exceed width times pixel size. The caller keeps x and y
  // inside the surface.
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 p = 0;
  std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

bool near(Rgb a, Rgb b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

TEST(AppScreenshot, DemoSceneAtTheAskedSize) {
  struct Case {
    const char* size;
    int width, height;
  } cases[] = {{nullptr, 1280, 720}, {"640x480", 640, 480}};
  for (const Case& c : cases) {
    const std::filesystem::path file =
        std::filesystem::path(TF_BINARY_DIR) / ("demo-" + std::to_string(c.width) + ".png");
    // A picture left by an earlier run must not pass for this one's.
    std::filesystem::remove(file);
    std::string command = std::string("\"") + TRAILFANG_BIN + "\" --screenshot \"" + file.string() + "\" --frames 30";
    if (c.size) command += std::string(" --size ") + c.size;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SDL_Surface* s = IMG_Load(file.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, c.width);
    EXPECT_EQ(s->h, c.height);
    // The camera's sky at the top middle, the ground at the bottom middle.
    EXPECT_TRUE(near(at(s, c.width / 2, 2), {0x8F, 0xC3, 0xE8}));
    EXPECT_TRUE(near(at(s, c.width / 2, c.height - 2), {0x6B, 0x4F, 0x30}));
    // The title's white letters in the top-left corner.
    int white = 0;
    // At 640x480 this scans 213 by 60 pixels.
    for (int y = 0; y < c.height / 8; ++y)
      for (int x = 0; x < c.width / 3; ++x) {
        const Rgb p = at(s, x, y);
        white += p.r > 240 && p.g > 240 && p.b > 240;
      }
    EXPECT_GT(white, 100);
    // Reached even after a failed colour check, since EXPECT does not return.
    SDL_FreeSurface(s);
  }
}

TEST(AppScreenshot, UnwritableFileFails) {
  const std::string command =
      std::string("\"") + TRAILFANG_BIN + "\" --screenshot /nonexistent/folder/shot.png --frames 2 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}
