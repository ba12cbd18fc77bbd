/*
 * Tests the path from a sprite file to a mesh. Polygons are first triangulated directly and judged
 * by area and winding; then fixture sprites are loaded through the asset system, one made of
 * vector shapes and one of an image; last, broken files are written to a temporary folder and
 * loaded to check the error text. The loading tests register the render module before they ask for
 * a sprite.
 */
#include "RenderTesting.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/Triangulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace tf {

using testing::meshArea;

TEST(Triangulation, CoversEveryPolygonExactlyOnce) {
  const std::vector<std::vector<Vec2>> polygons{
      {{0, 0}, {1, 0}, {0, 1}},
      {{0, 0}, {0, 1}, {1, 1}, {1, 0}},                                  // clockwise
      {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},                  // L: one reflex corner
      {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}},                  // points on the edges
      {{0, 0}, {5, 0}, {5, 3}, {4, 1}, {3, 3}, {2, 1}, {1, 3}, {0, 1}},  // a comb
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},                          // a deep notch
  };
  for (const auto& poly : polygons) {
    Mesh m;
    for (Vec2 p : poly) m.add({p, {}, {}});
    // The base index 0 fits because the mesh holds just this polygon's points, in the same order.
    ASSERT_TRUE(Triangulator::triangulate(poly, 0, m.indices)) << poly.size() << " points";
    int clockwise = 0;
    // Overlapping triangles would raise the sum and gaps would lower it. The absolute value lets
    // outlines of either winding be compared.
    EXPECT_NEAR(meshArea(m, &clockwise), std::fabs(Triangulator::signedArea(poly)), 1e-5f) << poly.size() << " points";
    EXPECT_EQ(clockwise, 0);  // every triangle faces the same way
  }
  std::vector<std::uint32_t> out;
  EXPECT_FALSE(Triangulator::triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, out));  // a bow tie
  EXPECT_FALSE(Triangulator::triangulate({{0, 0}, {1, 1}, {2, 2}}, 0, out));          // no area
  // Rejected polygons must leave no indices behind in the caller's buffer.
  EXPECT_TRUE(out.empty());
}

TEST(Sprites, VectorShapesBecomeOneColouredMesh) {
  Engine e(testing::renderFixtures());
  registerRenderModule(e);
  auto house = e.assets().load<Sprite>("Sprites/House");
  EXPECT_FALSE(house->isImage());
  // An n-gon has area n/2 * r² * sin(2π/n), here about 0.765. A true circle's 0.785 would miss the
  // tolerance below.
  const float circle = 8 * std::sin(2 * 3.14159265f / 16) * 0.25f;  // a 16-gon of radius 0.5
  EXPECT_NEAR(meshArea(house->mesh()), 3 + circle, 1e-4f);
  EXPECT_EQ(house->mesh().vertices.front().color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(house->mesh().vertices.back().color, (Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(house->bounds(), (Rect{0, 0, 3.5f, 3.5f}));
}

TEST(Sprites, AnImageIsAQuadAroundItsPivot) {
  Engine e(testing::renderFixtures());
  registerRenderModule(e);
  auto helmet = e.assets().load<Sprite>("Sprites/Helmet");
  EXPECT_TRUE(helmet->isImage());
  EXPECT_EQ(helmet->image(), "Sprites/helmet.png");
  // From x -0.4 to 0.4 and y 0 to 0.6: the pivot sits in the middle of the bottom edge.
  EXPECT_EQ(helmet->bounds(), (Rect{-0.4f, 0, 0.8f, 0.6f}));
  EXPECT_EQ(helmet->mesh().triangleCount(), 2u);
  EXPECT_EQ(helmet->mesh().vertices[2].uv, (Vec2{1, 1}));
}

TEST(Sprites, BrokenFilesNameTheSpriteAndTheFault) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("tf-sprites-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"{", "malformed JSON"},
      {R"({"shapes": [{"polygon": [[0, 0], [1, 0]]}]})", "shape 0: a polygon needs at least 3 points"},
      {R"({"shapes": [{"polygon": [[0, 0], [1, 0], [1, 1]]}, {"polygon": [[0, 0], [1, 1], [1, 0], [0, 1]]}]})",
       "shape 1: the polygon has no area or crosses itself"},
      {R"({"shapes": [{"radius": 1, "segments": 2}]})", "shape 0: segments must be between 3"},
      {R"({"shapes": [{"polygon": [[0, 0], [1, 0], [1, 1]], "radius": 1}]})", "either a \"polygon\" or a circle"},
      {R"({"shapes": [{"polgon": []}]})", "\"polgon\": no such field"},
      {R"({"shapes": [{"polygon": [[0, 0], [1, 0], [1, 1]], "color": "red"}]})", "\"color\": expected"},
      {R"({"image": "none.png", "size": [1, 1]})", "image \"none.png\" not found"},
      {R"({"image": "x.png"})", "an image needs a \"size\""},
      {R"({})", "needs \"shapes\" or an \"image\""},
  };
  EngineConfig config;
  config.assetRoot = root;
  Engine e(config);
  registerRenderModule(e);
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Bad" + std::to_string(n++);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(root / (name + ".sprite")) << c.text;
    try {
      e.assets().load<Sprite>(name);
      // Reached only if nothing was thrown; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.text << " loaded";
    } catch (const AssetError& err) {
      const std::string what = err.what();
      EXPECT_NE(what.find("sprite \"" + name + "\""), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.text << " gave: " << what;
    }
  }
  std::filesystem::remove_all(root);
}

}  // namespace tf
