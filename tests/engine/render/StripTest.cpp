#include "RenderTesting.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SplineSprite.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tf {
namespace {

// The strip's width at point i: its two vertices lie either side of the centre line.
float widthAt(const Mesh& m, std::size_t i) {
  return Vec2::distance(m.vertices[2 * i].position, m.vertices[2 * i + 1].position);
}

const Mesh& onlyMesh(const RenderList& l) { return l.items.at(0).mesh; }

}  // namespace

TEST(LineRenderers, WidthAndGradientRunAlongTheLength) {
  Engine e;
  registerRenderModule(e);
  GameObject& go = e.scene().createGameObject("trajectory");
  auto& line = go.addComponent<LineRenderer>();
  line.setPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  line.setWidths(1, 0.2f);
  line.setColorGradient(Gradient({{{1, 0, 0}, 0}, {{0, 0, 1}, 1}}, {{1, 0}, {0, 1}}));

  const RenderList list = RenderSystem::of(e).buildList();
  const Mesh& m = onlyMesh(list);
  ASSERT_EQ(m.vertices.size(), 6u);
  EXPECT_EQ(m.triangleCount(), 4u);
  EXPECT_NEAR(widthAt(m, 0), 1, 1e-6f);
  EXPECT_NEAR(widthAt(m, 1), 1 - 0.8f * 0.25f, 1e-6f);  // a quarter of the way along
  EXPECT_NEAR(widthAt(m, 2), 0.2f, 1e-6f);
  const Color mid = m.vertices[2].color;
  EXPECT_NEAR(mid.r, 0.75f, 1e-6f);
  EXPECT_NEAR(mid.b, 0.25f, 1e-6f);
  EXPECT_NEAR(mid.a, 0.75f, 1e-6f);

  // In local space the points move with the object; in world space they stay.
  go.transform().setPosition({0, 5, 0});
  EXPECT_EQ(onlyMesh(RenderSystem::of(e).buildList()).vertices[0].position.y, 0.5f);
  line.setUseWorldSpace(false);
  EXPECT_EQ(onlyMesh(RenderSystem::of(e).buildList()).vertices[0].position.y, 5.5f);
  line.setPositionCount(1);
  EXPECT_TRUE(RenderSystem::of(e).buildList().items.empty());  // one point draws nothing
}

TEST(SplineSprites, EditablePointsDrawnAsAStripOfTheirWidth) {
  Engine e;
  registerRenderModule(e);
  GameObject& go = e.scene().createGameObject("ground");
  go.transform().setPosition({10, -2, 0});
  auto& spline = go.addComponent<SplineSprite>();
  spline.setWidth(0.5f);
  spline.insertPoint(0, {0, 0, 1});
  spline.insertPoint(1, {4, 0, 1});
  spline.insertPoint(0, {-4, 1, 1});  // a new first point, as the map grows left
  spline.insertPoint(spline.pointCount(), {8, 0, 1});
  spline.removePoint(spline.pointCount() - 1);
  spline.setPosition(2, {5, 0, 2});
  EXPECT_EQ(spline.pointCount(), 3);
  EXPECT_EQ(spline.getPosition(0), (Vec3{-4, 1, 1}));
  EXPECT_EQ(spline.getPosition(2), (Vec3{5, 0, 2}));
  EXPECT_THROW(spline.removePoint(3), std::out_of_range);
  EXPECT_THROW(spline.insertPoint(5, {}), std::out_of_range);
  EXPECT_THROW(spline.getPosition(-1), std::out_of_range);

  // Straight segments are drawn through the points themselves, in world units.
  EXPECT_EQ(spline.sampledLine(), (std::vector<Vec2>{{6, -1}, {10, -2}, {15, -2}}));
  const Mesh m = onlyMesh(RenderSystem::of(e).buildList());
  EXPECT_NEAR(widthAt(m, 0), 0.5f, 1e-5f);
  EXPECT_NEAR(widthAt(m, 2), 0.5f, 1e-5f);

  // Handles bend a segment; it still starts and ends at its points.
  spline.setTangents(1, {-1, 0, 0}, {1, 2, 0});
  const auto curve = spline.sampledLine();
  EXPECT_GT(curve.size(), 3u);
  EXPECT_EQ(curve.front(), (Vec2{6, -1}));
  EXPECT_NEAR(curve.back().x, 15, 1e-5f);
  float highest = -10;
  for (Vec2 p : curve) highest = std::max(highest, p.y);
  EXPECT_GT(highest, -2);  // the right handle lifts the second segment
}

TEST(TrailRenderers, RecordWhereTheObjectWasAndForgetOldPoints) {
  Engine e;
  registerRenderModule(e);
  GameObject& go = e.scene().createGameObject("arrow");
  auto& trail = go.addComponent<TrailRenderer>();
  trail.setLifetime(0.25f);
  trail.setColors({1, 0, 0, 1}, {0, 0, 1, 0});
  trail.setWidths(0.4f, 0);
  for (int i = 0; i < 60; ++i) {
    go.transform().translate({0.5f, 0, 0});
    e.frame();
  }
  const auto& pts = trail.points();
  EXPECT_GE(pts.size(), 14u);
  EXPECT_LE(pts.size(), 15u);  // a quarter second of frames
  EXPECT_EQ(pts.back().position, (Vec2{30, 0}));
  EXPECT_LT(e.time().frameTime() - pts.front().time, 0.25);

  const Mesh m = onlyMesh(RenderSystem::of(e).buildList());
  EXPECT_EQ(m.vertices.front().color, (Color{1, 0, 0, 1}));  // start colour at the object
  EXPECT_NEAR(widthAt(m, 0), 0.4f, 1e-6f);
  const Color tail = m.vertices.back().color;
  EXPECT_GT(tail.b, 0.8f);
  EXPECT_LT(tail.a, 0.2f);

  // Standing still adds nothing; with emission off the old points run out.
  e.runFrames(5);
  EXPECT_EQ(trail.points().back().position, (Vec2{30, 0}));
  EXPECT_LE(trail.points().size(), 11u);
  trail.setEmitting(false);
  e.runFrames(20);
  EXPECT_TRUE(trail.points().empty());
  EXPECT_TRUE(RenderSystem::of(e).buildList().items.empty());
}

}  // namespace tf
